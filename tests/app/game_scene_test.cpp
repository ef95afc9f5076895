#include <gtest/gtest.h>

#include "app/application.h"
#include "engine/storage/save_data.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"
#include "game/ai/tn_ai_controller.h"
#include "game/aim/tn_aim_controller.h"
#include "game/aim/tn_weapon_controller.h"
#include "game/board/block.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "game/board/tn_player_manager.h"
#include "game/level/tn_level.h"
#include "game/levels_board.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/player_names.h"
#include "game/ui/quib_format_number.h"
#include "game/ui/tn_ability_shop.h"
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

// Any UTF-8 name is kept as typed, shows its tags as written and fits the lobby and match cards.
TEST_F(GameSceneTest, TheNicknameIsPlainTextThatFitsItsCards) {
  engine().Add(std::make_unique<eng::Ui>(eng::UiConfig{}));  // lays text out without a window
  const std::string nick = "<b>ЩЩЩЩ🎯WWWWWW";                 // as long and wide as the field takes
  Ui()._inputField->SetText(nick);
  Ui()._playerNames->PlayerName(nick);  // where typing ends
  EXPECT_EQ(engine().Get<eng::SaveData>().GetString("PlayerNickName"), nick);
  Play();
  engine().RunFor(0.5);
  std::vector<eng::ui::Label*> shown{Ui()._inputField->textLabel.Get()};
  for (auto& label : Ui()._textNickNamePlayer) shown.push_back(label.Get());
  for (eng::ui::Label* label : shown) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), nick);
    EXPECT_FALSE(label->richText) << label->object().name();
    ASSERT_NE(label->layout(), nullptr);
    EXPECT_TRUE(label->layout()->fits) << label->transform().parent()->object().name();
  }
}

TEST_F(GameSceneTest, TheRivalPaintsAndTheClockEndsTheMatch) {
  Play();
  engine().RunFor(125);
  EXPECT_EQ(Manager().CurrentGameState(), TNGameState::LevelComplete);
  EXPECT_GT(Manager().playerManager->PercentAI(), 0.1f);
  EXPECT_TRUE(Ui()._windowLevelComplete->activeInHierarchy());
  EXPECT_EQ(Ui()._textNameWindow->text(), "DEFEAT");

  Manager().LoadNextLevel();  // the next match's clock starts full, not where the last one stopped
  EXPECT_EQ(Manager().CurrentGameState(), TNGameState::Game);
  EXPECT_EQ(Ui()._textTimeLevel->text(), "02:00");
  engine().RunFor(1.01);
  EXPECT_EQ(Ui()._textTimeLevel->text(), "01:58");
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

}  // namespace

namespace {

// A tie counts as a win for the match, so the result is titled as one.
TEST_F(GameSceneTest, ResultTitleFollowsTheMatchVerdict) {
  struct Case {
    float player, ai;
    const char* title;
  };
  for (const Case& c : {Case{0.5f, 0.5f, "YOU WIN"}, Case{2.0f, 0.0f, "YOU WIN"}, Case{0.3f, 0.6f, "DEFEAT"}}) {
    Ui().ShowStatistic(c.player, c.ai);
    EXPECT_EQ(Ui()._textNameWindow->text(), c.title) << c.player << " against " << c.ai;
  }
}

// The count-up shows its buttons again after its points and saves the ladder at once.
TEST_F(GameSceneTest, CountUpAppliesEveryPointAndSaves) {
  auto& save = engine().Get<eng::SaveData>();
  Ui().AddExperience(20, game::StateAddExperience::Add);
  EXPECT_EQ(Ui()._textCountAddExperience->text(), "+20");
  EXPECT_FALSE(Ui()._buttonLobby->activeSelf());
  engine().RunFor(0.5);
  EXPECT_LT(Ui()._levelsBoard->CurrentExperiencePlayer(), 20);
  engine().RunFor(1);
  EXPECT_EQ(Ui()._levelsBoard->CurrentExperiencePlayer(), 20);
  EXPECT_EQ(save.GetInt("Lm_Experience", 0), 20);
  EXPECT_TRUE(Ui()._buttonLobby->activeSelf());
}

// Quitting in the middle of a count-up applies and saves the points not yet counted.
TEST_F(GameSceneTest, QuitDuringTheCountUpKeepsEveryPoint) {
  Ui().AddExperience(30, game::StateAddExperience::Add);
  engine().RunFor(0.2);
  Ui().OnQuit();
  EXPECT_EQ(Ui().PendingExperience(), 0);
  EXPECT_EQ(engine().Get<eng::SaveData>().GetInt("Lm_Experience", 0), 30);
}

TEST(QuibFormatNumber, AbbreviatesByTruncating) {
  const std::pair<int, const char*> cases[] = {
      {-250, "-250"},      {999, "999"},        {1000, "1K"},      {1234, "1.23K"},  {1999, "1.99K"},
      {10049, "10K"},      {10100, "10.1K"},    {15999, "15.9K"},  {999999, "999K"}, {1500000, "1.5M"},
      {99999999, "99.9M"}, {999999999, "999M"}, {2000000000, "2B"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(game::QuibFormatNumber::FormatNumber(n), text) << n;
}

}  // namespace

namespace {

game::TNAbilityShop& Shop(eng::Engine& engine) { return *engine.FindObjectOfType<game::TNAbilityShop>(); }

// Each visit of a match is dearer; a purchase takes the gold and locks its card until it ends.
TEST_F(GameSceneTest, ShopPricesRiseAndAPurchaseLocksItsCard) {
  Play();
  engine().RunFor(0.5);
  auto& shop = Shop(engine());
  EXPECT_EQ(shop.Cost(), 100);
  shop.ShowShop();
  const int gold = Ui().gameManager->playerManager->GetPlayerFromId(0)->currentPlayer->Resources();
  shop.Click(0);
  shop.HideShop();
  EXPECT_TRUE(shop.IsBuy(0));
  EXPECT_EQ(Ui().gameManager->playerManager->GetPlayerFromId(0)->currentPlayer->Resources(), gold - 100);
  EXPECT_EQ(shop.Cost(), 300);
  engine().RunFor(15.5);
  EXPECT_FALSE(shop.IsBuy(0));
}

// A shop still open when the match ends closes without buying anything.
TEST_F(GameSceneTest, ShopOpenAtTheEndClosesWithoutAPurchase) {
  Play();
  engine().RunFor(0.5);
  auto& shop = Shop(engine());
  shop.ShowShop();
  Manager().SetGameState(TNGameState::LevelComplete);
  EXPECT_FALSE(shop._windowShop->activeSelf());
  engine().RunFor(12);
  for (std::size_t i = 0; i < shop.entries.size(); ++i) EXPECT_FALSE(shop.IsBuy(i)) << i;
}

}  // namespace

namespace {

// The shop button answers only while the match gold covers the price.
TEST_F(GameSceneTest, ShopButtonIsLitOnlyWhenTheGoldCoversThePrice) {
  Play();
  engine().RunFor(0.5);
  auto& shop = Shop(engine());
  auto* gold = Ui().gameManager->playerManager->GetPlayerFromId(0)->currentPlayer;
  gold->RemoveResources(gold->Resources());
  engine().RunFor(0.1);
  EXPECT_FALSE(shop._buttonShop->interactable);
  gold->RemoveResources(-shop.Cost());  // a negative charge gives gold
  engine().RunFor(0.1);
  EXPECT_TRUE(shop._buttonShop->interactable);
}

}  // namespace

namespace {

// The scene's stats go with it while a bought ability still runs: closing the game then ends
// the ability without reaching them.
TEST_F(GameSceneTest, QuittingWithAnAbilityRunningEndsCleanly) {
  Play();
  engine().RunFor(0.5);
  auto& shop = Shop(engine());
  shop.ShowShop();
  shop.Click(1);
  shop.HideShop();
  ASSERT_TRUE(shop.IsBuy(1));
  engine().Shutdown();
  application.reset();
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

}  // namespace
