/*
 * Checks that a toggle draws its knob from its state, tells listeners of changes and does nothing
 * until it has a knob. The fixture builds the toggle with a knob as its child but leaves
 * imageToggle unset, so each test decides whether to connect it.
 */
#include "game/ux/quib_toggle.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

const eng::Color kEnable{0, 1, 0, 1};
const eng::Color kDisable{1, 0, 0, 1};

class QuibToggleTest : public test::EngineTest {
 protected:
  QuibToggleTest() {
    auto& knobObject = eng::ui::CreateElement("Knob", &engine.CreateObject("Toggle").transform());
    knob = &knobObject.AddComponent<eng::ui::Image>();
    rect = knobObject.GetComponent<eng::ui::RectTransform>();
    // A height of 7 differs from the 0 that drawing writes, so it reveals whether the knob was
    // touched at all.
    rect->anchoredPosition = {0, 7};
    toggle = &knobObject.transform().parent()->object().AddComponent<game::QuibToggle>();
    toggle->colorEnable = kEnable;
    toggle->colorDisable = kDisable;
    toggle->handleUpdateState.Subscribe([this](bool state) { raised.push_back(state); });
  }

  eng::ui::Image* knob = nullptr;
  eng::ui::RectTransform* rect = nullptr;
  game::QuibToggle* toggle = nullptr;
  std::vector<bool> raised;
};

TEST_F(QuibToggleTest, KnobFollowsTheStateWithItsColoursSwapped) {
  toggle->imageToggle = knob;
  toggle->Init(true);
  EXPECT_EQ(knob->color, kDisable) << "on is drawn in the disable colour";
  EXPECT_EQ(rect->anchoredPosition, eng::Vec2(25, 0)) << "only the kept horizontal place is written";
  toggle->OnClick();
  EXPECT_FALSE(toggle->State());
  EXPECT_EQ(knob->color, kEnable);
  EXPECT_EQ(rect->anchoredPosition, eng::Vec2(-25, 0));
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(QuibToggleTest, DrawingFollowsAListenerThatOverridesTheState) {
  toggle->imageToggle = knob;
  // The condition stops the listener from answering its own change to false with another SetState.
  toggle->handleUpdateState.Subscribe([this](bool state) {
    if (state) toggle->SetState(false);
  });
  toggle->Init(true);
  EXPECT_FALSE(toggle->State());
  EXPECT_EQ(knob->color, kEnable);
  // The knob must be drawn from the state left after the listeners ran; drawn from the value
  // passed to Init, it would sit at 25.
  EXPECT_EQ(rect->anchoredPosition.x, -25);
}

TEST_F(QuibToggleTest, WithoutAKnobItStaysInert) {
  toggle->OnClick();
  toggle->Init(true);
  toggle->OnClick();
  EXPECT_FALSE(toggle->State());
  EXPECT_TRUE(raised.empty());
  // The fixture's starting place is intact, so neither the clicks nor Init drew anything.
  EXPECT_EQ(rect->anchoredPosition, eng::Vec2(0, 7));
}

}  // namespace
