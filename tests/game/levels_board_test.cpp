/*
 * Tests the ladder of ranks, which turns experience into a rank and a progress value and also
 * holds the money. The fixture gives it four ranks and a save file, then Init loads the stored
 * state. Setting the experience moves the rank and informs the listeners, among them the rank
 * views and the progress bar tested at the end. Both amounts stop at zero and at the largest int
 * instead of wrapping.
 */
#include "game/levels_board.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/engine_fixture.h"
#include "engine/storage/save_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/label.h"
#include "game/ui/lead_bord_ui.h"
#include "game/ui/level_progress_bar_ui.h"
#include "support/temp_folder.h"

namespace {

class LevelsBoardTest : public test::EngineTest {
 protected:
  LevelsBoardTest() {
    engine.Add(std::make_unique<eng::SaveData>(folder / "save.json"));
    // Each rank has the experience it starts at, in rising order; tests refer to a rank by its
    // index, 0 for Wood to 3 for Gold.
    board._levels = {{{}, "Wood", 0}, {{}, "Bronze", 100}, {{}, "Silver", 250}, {{}, "Gold", 500}};
    // Init reads the save, so the save data must have been added to the engine first.
    board.Init();
  }
  ~LevelsBoardTest() override { engine.Shutdown(); }  // writes the save while its folder exists
  test::TempFolder folder;
  game::LevelsBoard board;
};

// Progress is the experience above the rank's threshold, divided by the next rank's threshold and
// not by the gap between the two. For 120 that is (120 - 100) / 250 = 0.08, and for 90 it is 90 /
// 100 = 0.9. The top rank has no next and divides by its own threshold: (600 - 500) / 500 = 0.2. A
// negative value is stored as 0.
TEST_F(LevelsBoardTest, ExperienceMovesTheRankAndProgress) {
  struct Case {
    int from, to, rank;
    float progress;
  };
  for (auto [from, to, rank, progress] : {Case{0, 0, 0, 0.0f}, Case{0, 120, 1, 0.08f}, Case{0, 600, 3, 0.2f},
                                          Case{260, 90, 0, 0.9f}, Case{50, -7, 0, 0.0f}}) {
    // Starting from another value makes the rank climb or drop, by several steps at once in some
    // cases: 600 goes up three and 260 to 90 goes down two.
    board.CurrentExperiencePlayer(from);
    board.CurrentExperiencePlayer(to);
    EXPECT_EQ(board.CurrentLevelPlayer(), rank) << from << " -> " << to;
    EXPECT_NEAR(board.ProgressLevel(), progress, 1e-6) << from << " -> " << to;
    EXPECT_EQ(board.CurrentExperiencePlayer(), std::max(to, 0));
  }
}

TEST_F(LevelsBoardTest, LoadingFitsTheRankToTheExperience) {
  auto& save = engine.Get<eng::SaveData>();
  // The stored rank contradicts the stored experience. Loading trusts the experience, and 120
  // belongs to Bronze, rank 1.
  save.SetInt("Lm_LevelPlayer", 3);
  save.SetInt("Lm_Experience", 120);
  save.SetInt("Lm_Money", 2147483647);
  board.Init();
  EXPECT_EQ(board.CurrentLevelPlayer(), 1);
  board.AddMoney(10);  // the largest int neither wraps nor crashes
  EXPECT_EQ(board.Money(), 2147483647);
  board.RemoveMoney(2147483647);
  EXPECT_EQ(board.Money(), 0);
  // Taking more than there is leaves zero, not a debt.
  board.RemoveMoney(5);
  EXPECT_EQ(board.Money(), 0);
  board.RemoveMoney(INT_MIN);  // taking the most negative amount saturates instead of wrapping
  EXPECT_EQ(board.Money(), INT_MAX);
  // Experience saturates in the same way, and the rank follows it to the top.
  board.RemoveExp(INT_MIN);
  EXPECT_EQ(board.CurrentExperiencePlayer(), INT_MAX);
  EXPECT_EQ(board.CurrentLevelPlayer(), 3);
}

// A listener is called while it is being added, so a view needs no separate first read. Here 260
// lies between 250 and 500, which makes it Silver.
TEST_F(LevelsBoardTest, ListenerHearsTheCurrentValueAtOnce) {
  board.CurrentExperiencePlayer(260);
  std::string rank;
  int experience = -1;
  board.AddListenerUpdateCurrentLevel([&](const game::LevelsBoard::Level& level) { rank = level.NameLead(); });
  board.AddListenerUpdateCurrentExperience([&](int value) { experience = value; });
  EXPECT_EQ(rank, "Silver");
  EXPECT_EQ(experience, 260);
}

TEST_F(LevelsBoardTest, RankViewsShowTheCurrentRankWithTheExperienceAndTheNextWithItsThreshold) {
  using Type = game::LeadBordUi::TypeLeadBoard;
  board.CurrentExperiencePlayer(120);
  auto view = [&](Type type) -> game::LeadBordUi& {
    auto& object = engine.CreateObject("Rank");
    // The object stays inactive until the board and both labels are set, because the view uses
    // them as soon as it is enabled.
    object.SetActive(false);
    auto& lead = object.AddComponent<game::LeadBordUi>();
    lead._currentType = type;
    lead._levelsBoard = &board;
    lead._nameLead = engine.CreateObject("Name", &object.transform()).AddComponent<eng::ui::Label>();
    lead._textCountExperience = engine.CreateObject("Count", &object.transform()).AddComponent<eng::ui::Label>();
    object.SetActive(true);
    return lead;
  };
  auto shown = [](game::LeadBordUi& lead) { return lead._nameLead->text() + " " + lead._textCountExperience->text(); };
  game::LeadBordUi& current = view(Type::CurrentLevel);
  game::LeadBordUi& next = view(Type::NextLevel);
  // At 120 the current view shows the rank with the player's own experience, and the next view
  // shows the coming rank with the 250 it takes to reach it.
  EXPECT_EQ(shown(current), "Bronze 120");
  EXPECT_EQ(shown(next), "Silver 250");

  board.CurrentExperiencePlayer(260);
  EXPECT_EQ(shown(current), "Silver 260");
  EXPECT_EQ(shown(next), "Gold 500");

  current.SetEnabled(false);
  board.CurrentExperiencePlayer(30);
  EXPECT_EQ(shown(current), "Silver 260");  // a disabled view follows nothing
  // At 30 the rank is back to Wood, so the view still enabled now names Bronze as the next.
  EXPECT_EQ(shown(next), "Bronze 100");
}

TEST_F(LevelsBoardTest, TheProgressBarStartsAtTheProgressAndEasesTowardEachNewOne) {
  board.CurrentExperiencePlayer(200);  // (200 - 100) / 250
  auto& object = engine.CreateObject("Bar");
  // Inactive for the same reason as the rank views: the bar takes its first fill from the board on
  // being enabled, and shows 0.4 without easing up from zero.
  object.SetActive(false);
  auto& bar = object.AddComponent<game::LevelProgressBarUi>();
  bar._levelsBoard = &board;
  bar._imageProgress = object.AddComponent<eng::ui::Image>();
  bar._cursor = engine.CreateObject("Cursor", &object.transform()).AddComponent<eng::ui::RectTransform>();
  bar._minMax = {-50, 50};
  object.SetActive(true);
  EXPECT_NEAR(bar._imageProgress->fillAmount(), 0.4f, 1e-6);

  // More experience, yet less progress: the player has moved up to Silver, so the bar must run
  // back from 0.4 to 0.2.
  board.CurrentExperiencePlayer(350);  // (350 - 250) / 500
  engine.RunFrames(1);
  float fill = bar._imageProgress->fillAmount();
  // After one frame the fill lies strictly between the old value and the new one, so it has moved
  // but not jumped.
  EXPECT_LT(fill, 0.4f);
  EXPECT_GT(fill, 0.2f);
  // The cursor maps the fill onto the range from -50 to 50, so a fill of 0.2 puts it at -50 + 20 =
  // -30.
  EXPECT_NEAR(bar._cursor->anchoredPosition.x, -50 + 100 * fill, 1e-4);
  engine.RunFor(5);
  EXPECT_NEAR(bar._imageProgress->fillAmount(), 0.2f, 1e-3);
  EXPECT_NEAR(bar._cursor->anchoredPosition.x, -30, 0.1);
  EXPECT_EQ(bar._cursor->anchoredPosition.y, 0);
}

}  // namespace
