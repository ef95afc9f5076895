#include "game/levels_board.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/storage/save_data.h"
#include "support/temp_folder.h"

namespace {

class LevelsBoardTest : public test::EngineTest {
 protected:
  LevelsBoardTest() {
    engine.Add(std::make_unique<eng::SaveData>(folder / "save.json"));
    board._levels = {{"wood", "Wood", 0}, {"bronze", "Bronze", 100}, {"silver", "Silver", 250}, {"gold", "Gold", 500}};
    board.Init();
  }
  ~LevelsBoardTest() override { engine.Shutdown(); }  // writes the save while its folder exists
  test::TempFolder folder;
  game::LevelsBoard board;
};

TEST_F(LevelsBoardTest, ExperienceMovesTheRankAndProgress) {
  struct Case {
    int from, to, rank;
    float progress;
  };
  for (auto [from, to, rank, progress] : {Case{0, 0, 0, 0.0f}, Case{0, 120, 1, 0.08f}, Case{0, 600, 3, 0.2f},
                                          Case{260, 90, 0, 0.9f}, Case{50, -7, 0, 0.0f}}) {
    board.CurrentExperiencePlayer(from);
    board.CurrentExperiencePlayer(to);
    EXPECT_EQ(board.CurrentLevelPlayer(), rank) << from << " -> " << to;
    EXPECT_NEAR(board.ProgressLevel(), progress, 1e-6) << from << " -> " << to;
    EXPECT_EQ(board.CurrentExperiencePlayer(), std::max(to, 0));
  }
}

TEST_F(LevelsBoardTest, LoadingFitsTheRankToTheExperience) {
  auto& save = engine.Get<eng::SaveData>();
  save.SetInt("Lm_LevelPlayer", 3);
  save.SetInt("Lm_Experience", 120);
  save.SetInt("Lm_Money", 2147483647);
  board.Init();
  EXPECT_EQ(board.CurrentLevelPlayer(), 1);
  board.AddMoney(10);  // the largest int neither wraps nor crashes
  EXPECT_EQ(board.Money(), 2147483647);
  board.RemoveMoney(2147483647);
  EXPECT_EQ(board.Money(), 0);
  board.RemoveMoney(5);
  EXPECT_EQ(board.Money(), 0);
}

TEST_F(LevelsBoardTest, ListenerHearsTheCurrentValueAtOnce) {
  board.CurrentExperiencePlayer(260);
  std::string rank;
  int experience = -1;
  board.AddListenerUpdateCurrentLevel([&](const game::LevelsBoard::Level& level) { rank = level.NameLead(); });
  board.AddListenerUpdateCurrentExperience([&](int value) { experience = value; });
  EXPECT_EQ(rank, "Silver");
  EXPECT_EQ(experience, 260);
}

}  // namespace
