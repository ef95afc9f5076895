#include <gtest/gtest.h>

#include "app/application.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/text_field.h"
#include "game/ai/tn_ai_controller.h"
#include "game/aim/tn_aim_controller.h"
#include "game/aim/tn_weapon_controller.h"
#include "game/board/block.h"
#include "game/board/tn_player_manager.h"
#include "game/level/tn_level.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_game_ui.h"
#include "game/weapon/weapon.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using game::TNGameState;

/// The application booted in simulated time until its game scene rests in the lobby.
class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    eng::EngineConfig config;
    config.dataDir = data.path();
    config.assetsDir = test::AssetsDir();
    application = std::make_unique<app::Application>(config);
    application->engine().RunFor(2);
  }

  /// Starts a match and passes the first match's lesson.
  void Play() {
    Manager().StartGame();
    ASSERT_EQ(Manager().CurrentGameState(), TNGameState::Tutorial);
    EXPECT_TRUE(Ui()._windowTutorial->activeInHierarchy());
    Manager().CompleteTutorial();
  }

  eng::Engine& engine() { return application->engine(); }
  game::TNGameUI& Ui() { return *engine().FindObjectOfType<game::TNGameUI>(); }
  game::TNGameManager& Manager() { return *Ui().gameManager; }

  test::LogCapture log;
  test::TempDir data;
  std::unique_ptr<app::Application> application;
};

TEST_F(GameSceneTest, RestsInTheLobbyWithItsWindowShown) {
  ASSERT_NE(engine().FindObjectOfType<game::TNGameUI>(), nullptr);
  EXPECT_EQ(Manager().CurrentGameState(), TNGameState::Lobby);
  EXPECT_TRUE(Ui()._windowLobby->activeInHierarchy());
  EXPECT_FALSE(Ui()._windowGame->activeInHierarchy());
  EXPECT_EQ(Ui()._inputField->text(), "Player");
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(GameSceneTest, PlayBuildsALevelWithBothSides) {
  Play();
  engine().RunFor(0.5);
  EXPECT_EQ(Manager().CurrentGameState(), TNGameState::Game);
  auto* level = engine().FindObjectOfType<game::TNLevel>();
  ASSERT_NE(level, nullptr);
  const auto blocks = engine().FindObjectsOfType<game::Block>();
  // One of the three presets: 18 x 28, 15 x 23 or 19 x 29.
  EXPECT_TRUE(blocks.size() == 504u || blocks.size() == 345u || blocks.size() == 551u) << blocks.size();

  auto& players = *Manager().playerManager;
  ASSERT_NE(players.GetPlayer(), nullptr);
  ASSERT_NE(players.GetAI(), nullptr);
  auto& launcher = players.GetPlayer()->GetChild(0).object();
  EXPECT_NE(launcher.GetComponent<game::Weapon>(), nullptr);
  EXPECT_NE(launcher.GetComponent<game::TNWeaponController>(), nullptr);
  EXPECT_NEAR(glm::distance(launcher.transform().position(), eng::Vec3(0, 1, -25)), 0, 1e-4f);
  auto& rival = players.GetAI()->GetChild(0).object();
  EXPECT_NE(rival.GetComponent<game::TNAiController>(), nullptr);
  EXPECT_NEAR(glm::distance(rival.transform().position(), eng::Vec3(0, 1, 9.5f)), 0, 1e-4f);
  EXPECT_TRUE(Ui()._windowGame->activeInHierarchy());
  EXPECT_EQ(Ui()._textCurrentLevel->text(), "1 lvl");
  EXPECT_EQ(Ui()._textTimeLevel->text(), "02:00");
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(GameSceneTest, TheRivalPaintsAndTheClockEndsTheMatch) {
  Play();
  engine().RunFor(125);
  EXPECT_EQ(Manager().CurrentGameState(), TNGameState::LevelComplete);
  EXPECT_GT(Manager().playerManager->PercentAI(), 0.1f);
  EXPECT_TRUE(Ui()._windowLevelComplete->activeInHierarchy());
  EXPECT_EQ(Ui()._textNameWindow->text(), "DEFEAT");
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

}  // namespace
