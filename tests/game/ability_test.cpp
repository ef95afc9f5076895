#include <gtest/gtest.h>

#include <memory>

#include "engine/engine_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/label.h"
#include "game/board/player.h"
#include "game/ui/element_position.h"
#include "game/ui/tn_ability.h"
#include "game/ui/tn_ability_icons.h"
#include "game/ui/tn_ability_timer.h"
#include "game/ui/tn_grid_layout.h"

namespace {

/// One shop entry selling one ability, with its countdowns stacked in a column.
class AbilityTest : public test::EngineTest {
 protected:
  AbilityTest() {
    ability.timeJob = 10;
    ability.handleStartAbility.Subscribe([this] { ++started; });
    ability.handleEndAbility.Subscribe([this] { ++ended; });
    grid = &eng::ui::CreateElement("Column").AddComponent<game::TNGridLayout>();
    entry = &eng::ui::CreateElement("Entry").AddComponent<game::TNAbilityIcons>();
    entry->currentPlayer = &gold;
    entry->currentAbility = &ability;
    entry->_tnGridLayout = *grid;
    entry->prefabTimer = std::make_shared<eng::Template>("Countdown", [](eng::SceneObject& root) {
      root.AddComponent<eng::ui::RectTransform>();
      auto& timer = root.AddComponent<game::TNAbilityTimer>();
      auto& text = eng::ui::CreateElement("Text", &root.transform());
      timer.textTimer = text.AddComponent<eng::ui::Label>();
    });
    engine.RunFrames(1);
  }
  // The engine outlives this fixture's members: no countdown may reach the ability after them.
  ~AbilityTest() override {
    for (auto* timer : engine.FindObjectsOfType<game::TNAbilityTimer>()) timer->RemoveAbility();
  }

  game::TNAbilityTimer& Listed(std::size_t index) {
    return *grid->transform().children().at(index)->object().GetComponent<game::TNAbilityTimer>();
  }

  game::Player gold;
  game::TNAbility ability;
  int started = 0, ended = 0;
  game::TNGridLayout* grid = nullptr;
  game::TNAbilityIcons* entry = nullptr;
};

// A 10-second ability reads 00:09 at once and 00:00 after 9 s, ends after 10 s, and frees its
// entry, which then sells it again.
TEST_F(AbilityTest, CountdownRunsTheAbilityForItsWholeSeconds) {
  entry->Click();
  EXPECT_TRUE(entry->IsBuy());
  EXPECT_EQ(started, 1);
  auto& timer = Listed(0);
  const eng::Ref<game::TNAbilityTimer> alive(timer);
  EXPECT_EQ(timer.textTimer->text(), "00:09");
  engine.RunFor(9.05);
  EXPECT_EQ(timer.textTimer->text(), "00:00");
  EXPECT_EQ(ended, 0);
  engine.RunFor(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(entry->IsBuy());
  engine.RunFor(2.5);
  EXPECT_FALSE(alive) << "the ended countdown is gone";
  entry->Click();
  EXPECT_EQ(started, 2);
  EXPECT_EQ(gold.Resources(), -200) << "two purchases at the first visit's price, on credit";
}

// Slots step down by the offset, a fifth and later countdown taking a further one; when one
// ends, the next closes up into its slot.
TEST_F(AbilityTest, ColumnStacksCountdownsAndClosesUp) {
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(grid->Slot(i), eng::Vec3(0, -125.0f * static_cast<float>(i), 0)) << i;
  }
  entry->Click();
  entry->SetStateAbility(true);  // a second entry of the same ability, as it were
  ability.timeJob = 20;
  entry->Click();
  ASSERT_EQ(grid->Count(), 2u);
  engine.RunFor(10.5);
  EXPECT_EQ(grid->Count(), 1u);
  engine.RunFor(4);
  ASSERT_EQ(grid->transform().childCount(), 1u) << "the ended countdown is gone";
  const eng::Vec3 at = game::ElementPosition(Listed(0));
  EXPECT_NEAR(at.y, 0, 1) << "the remaining countdown moved up into the first slot";
}

// Ending every countdown ends each running ability once, and a disabled countdown ends its
// ability too, so an ability never outlives its countdown.
TEST_F(AbilityTest, NoAbilityOutlivesItsCountdown) {
  entry->Click();
  grid->RemoveAllAbility();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(grid->Count(), 0u);
  EXPECT_FALSE(entry->IsBuy());
  entry->Click();
  Listed(1).object().SetActive(false);  // the first, ended, is still sliding away
  engine.RunFrames(1);
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(entry->IsBuy());
}

}  // namespace
