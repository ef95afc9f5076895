#include <gtest/gtest.h>

#include <algorithm>

#include "app/application.h"
#include "engine/storage/save_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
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
#include "game/ui/tn_ability_icons.h"
#include "game/ui/tn_ability_panel.h"
#include "game/ui/tn_game_ui.h"
#include "game/ui/tn_game_ui_manager.h"
#include "game/ui/tn_grid_layout.h"
#include "game/ui/tn_text_add_gold.h"
#include "game/weapon/weapon.h"
#include "support/assets.h"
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
  EXPECT_EQ(Ui()._completeSettings.textNameWindow->text(), "DEFEAT");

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
    EXPECT_EQ(Ui()._completeSettings.textNameWindow->text(), c.title) << c.player << " against " << c.ai;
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

/// The shop of a running match, as the player meets it.
class ShopTest : public GameSceneTest {
 protected:
  void SetUp() override {
    Play();
    engine().RunFor(0.5);
  }
  game::Player& Gold() { return *Manager().playerManager->GetPlayerFromId(0)->currentPlayer; }
  game::TNAbilityIcons& Entry(std::size_t index) { return *Ui()._abilityPanel->_icons.at(index); }
  bool Open() { return Ui()._windowShop->activeSelf(); }
  int Locked() {
    int locked = 0;
    for (auto& entry : Ui()._abilityPanel->_icons) locked += entry->IsBuy() ? 1 : 0;
    return locked;
  }
};

// Each visit of a match is dearer; a purchase takes the gold, closes the shop, locks its entry
// and starts its countdown, and the entry is for sale again once the ability has run.
TEST_F(ShopTest, PricesRiseAndAPurchaseLocksItsEntryUntilItsAbilityEnds) {
  Ui().ShowShop();
  engine().RunFor(0.5);
  EXPECT_EQ(Entry(0).Cost(), 100);
  const int gold = Gold().Resources();
  Entry(0).Click();
  EXPECT_FALSE(Open());
  EXPECT_TRUE(Entry(0).IsBuy());
  EXPECT_EQ(Gold().Resources(), gold - 100);
  EXPECT_EQ(Ui()._grid->Count(), 1u);
  Entry(0).Click();  // locked: nothing more is taken
  EXPECT_EQ(Gold().Resources(), gold - 100);

  Ui().ShowShop();
  EXPECT_EQ(Entry(1).Cost(), 300);
  Ui().SetStateWindowShop(false);
  engine().RunFor(15.5);
  EXPECT_FALSE(Entry(0).IsBuy());
  EXPECT_EQ(Ui()._grid->Count(), 0u);
  Ui().ShowShop();
  EXPECT_EQ(Entry(0).Cost(), 500);
}

// The entries pop in one after another, each time the shop opens.
TEST_F(ShopTest, EntriesPopInOneByOne) {
  auto scale = [this](std::size_t index) { return Entry(index)._bgImage->transform().localScale().x; };
  for (int visit = 0; visit < 2; ++visit) {
    Ui().ShowShop();
    engine().RunFrames(3);
    EXPECT_GT(scale(0), 0.05f) << visit;
    EXPECT_EQ(scale(2), 0.0f) << visit;
    engine().RunFor(1);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(scale(i), 1.0f) << visit << " " << i;
    Ui().SetStateWindowShop(false);
  }
}

// Letting the clock run out buys one entry at random and closes the window; closing it by hand
// buys nothing but still raises the price.
TEST_F(ShopTest, TimeoutBuysOneEntryAndTheCloseButtonNone) {
  Ui().ShowShop();
  engine().RunFor(5.5);
  EXPECT_EQ(Ui()._textTimerShop->text(), "00:04");
  engine().RunFor(5);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Locked(), 1);
  EXPECT_EQ(Manager().LevelShop(), 1);
  Ui().ShowShop();
  static_cast<game::TNGameUiManager*>(Manager().uiManager)->HideShop();
  EXPECT_FALSE(Open());
  EXPECT_EQ(Locked(), 1);
  EXPECT_EQ(Manager().LevelShop(), 2);
}

// A shop still open when the match ends closes without buying anything, and its clock is gone.
TEST_F(ShopTest, OpenAtTheEndClosesWithoutAPurchase) {
  Ui().ShowShop();
  Manager().SetGameState(TNGameState::LevelComplete);
  EXPECT_FALSE(Open());
  engine().RunFor(12);
  EXPECT_EQ(Locked(), 0);
}

// A new match ends every running ability: its effect ends and its entry is for sale again.
TEST_F(ShopTest, ANewMatchEndsEveryAbility) {
  Ui().ShowShop();
  engine().RunFrames(1);
  Entry(1).Click();
  Ui().ShowShop();
  engine().RunFrames(1);
  Entry(2).Click();
  EXPECT_EQ(Ui()._grid->Count(), 2u);
  Ui().SetCurrentLevelWindowGame(2);
  EXPECT_EQ(Ui()._grid->Count(), 0u);
  EXPECT_EQ(Locked(), 0);
  EXPECT_EQ(Ui()._textCurrentLevel->text(), "2 lvl");
}

// An ability still running when its match ends leaves nothing behind once the next match
// has started: its countdown goes as an ended one does.
TEST_F(ShopTest, ACountdownLeftByAMatchEndGoesWithTheNextMatch) {
  Ui().ShowShop();
  engine().RunFrames(1);
  Entry(1).Click();
  engine().RunFor(1);
  ASSERT_EQ(Ui()._grid->transform().childCount(), 1u);
  Manager().SetGameState(game::TNGameState::LevelComplete);
  engine().RunFor(3);
  Manager().LoadNextLevel();
  engine().RunFor(4);
  EXPECT_EQ(Ui()._grid->Count(), 0u);
  EXPECT_EQ(Ui()._grid->transform().childCount(), 0u) << "the countdown's object is still there";
}

// With little gold the purchase still goes through and leaves a debt.
TEST_F(ShopTest, BuyingWithTooLittleGoldLeavesADebt) {
  Gold().RemoveResources(Gold().Resources() - 50);
  Ui().ShowShop();
  Entry(0).Click();
  EXPECT_EQ(Gold().Resources(), -50);
}

// The shop button answers only while the match gold covers the price.
TEST_F(ShopTest, ButtonIsLitOnlyWhenTheGoldCoversThePrice) {
  auto* button = Ui()._windowGame->transform().Find("Column/Shop")->object().GetComponent<eng::ui::Button>();
  Gold().RemoveResources(Gold().Resources());
  engine().RunFor(0.1);
  EXPECT_FALSE(button->interactable);
  Gold().RemoveResources(-100);  // a negative charge gives gold
  engine().RunFor(0.1);
  EXPECT_TRUE(button->interactable);
}

}  // namespace

namespace {

// Block counts against half the board, the trailing count hidden three blocks behind, and the
// leader's crowns.
TEST_F(GameSceneTest, CountsAndCrownsFollowTheLead) {
  struct Case {
    int player, ai;
    const char *playerText, *aiText;
    bool playerCount, aiCount, playerCrown, aiCrown;
  };
  const Case cases[] = {{13, 11, "13/25", "11/25", true, true, true, false},
                        {13, 10, "13/25", "10/25", true, false, true, false},
                        {9, 14, "9/25", "14/25", false, true, false, true},
                        {0, 0, "0/25", "0/25", true, true, false, false}};
  for (const Case& c : cases) {
    Ui().UpdateCountBlock(c.player, c.ai, 50);
    EXPECT_EQ(Ui()._textCountCellPlayer->text(), c.playerText);
    EXPECT_EQ(Ui()._textCountCellAI->text(), c.aiText);
    EXPECT_EQ(Ui()._textCountCellPlayer->enabled(), c.playerCount) << c.player << ":" << c.ai;
    EXPECT_EQ(Ui()._textCountCellAI->enabled(), c.aiCount) << c.player << ":" << c.ai;
    EXPECT_EQ(Ui()._coronaPlayer.at(0)->activeSelf(), c.playerCrown) << c.player << ":" << c.ai;
    EXPECT_EQ(Ui()._coronaBot.at(0)->activeSelf(), c.aiCrown) << c.player << ":" << c.ai;
  }
  Ui().UpdateCountBlock(24, 24, 49);
  EXPECT_EQ(Ui()._textCountCellPlayer->text(), "24/24.5");
}

// In play the halves ease to their targets, the longer one drawn on top, and the cursor sits
// where they meet.
TEST_F(GameSceneTest, BarHalvesEaseAndTheCursorMarksTheSplit) {
  Play();
  engine().RunFor(0.2);
  // The rival rests, so that no recount moves the targets.
  engine().FindObjectOfType<game::TNAiController>()->SetEnabled(false);
  engine().RunFor(2);
  Ui().SetProgress(1.4f, 0.2f);
  engine().RunFor(4);
  EXPECT_NEAR(Ui()._progressPlayer->fillAmount(), 1.0f, 0.01f);
  EXPECT_NEAR(Ui()._progressAI->fillAmount(), 0.6f, 0.01f);
  EXPECT_EQ(Ui()._progressPlayer->transform().siblingIndex(), 1);
  EXPECT_NEAR(Ui().ProgressCursor(), 1.0f, 0.01f);
  const float x = Ui()._rectCursor->GetComponent<eng::ui::RectTransform>()->anchoredPosition.x;
  EXPECT_NEAR(x, Ui()._minMaxCursor.y, 3);
  Ui().SetProgress(0.0f, 0.9f);
  engine().RunFor(4);
  EXPECT_EQ(Ui()._progressAI->transform().siblingIndex(), 1);
  EXPECT_NEAR(Ui().ProgressCursor(), 1 - 0.95f, 0.01f);
}

// After an early win the result shows the full bar a little over 100 % and the rival's at 0 %.
TEST_F(GameSceneTest, ResultBarsShowTheSharesAboveTheirClamp) {
  Play();
  Manager().SetGameState(TNGameState::LevelComplete);
  Ui().ShowStatistic(2.0f, 0.0f);
  engine().RunFor(3);
  EXPECT_EQ(Ui()._completeSettings.textNameWindow->text(), "YOU WIN");
  EXPECT_TRUE(Ui()._completeSettings.particleComplete->activeSelf());
  EXPECT_EQ(Ui()._progressPlayerWindowComplete->fillAmount(), 1.0f);
  // Each step starts from the clamped fill, so twice half the board reads a little over 100, not 200.
  EXPECT_GT(std::stoi(Ui()._textProgressPlayer->text()), 100);
  EXPECT_LT(std::stoi(Ui()._textProgressPlayer->text()), 110);
  EXPECT_EQ(Ui()._textProgressAI->text(), "0 %");
  Ui().ShowStatistic(0.2f, 0.6f);
  EXPECT_EQ(Ui()._progressPlayerWindowComplete->fillAmount(), 0.0f) << "the last result's bar goes at once";
  EXPECT_EQ(Ui()._progressAIWindowComplete->fillAmount(), 0.0f);
  EXPECT_EQ(Ui()._completeSettings.textNameWindow->text(), "DEFEAT");
  EXPECT_FALSE(Ui()._completeSettings.particleComplete->activeSelf());
}

// The floating gold text rises 300 units above its place, reads "+count" and goes after 1.5 s.
TEST_F(GameSceneTest, FloatingGoldTextShowsAndGoes) {
  Ui().ShowTextAddGold(25, {10, 20});
  auto& canvas = Ui().transform();
  auto* text = canvas.children().front()->object().GetComponent<game::TNTextAddGold>();
  ASSERT_NE(text, nullptr) << "drawn first among the canvas's children";
  EXPECT_EQ(text->_textGold->text(), "+25");
  EXPECT_EQ(text->GetComponent<eng::ui::RectTransform>()->anchoredPosition, eng::Vec2(10, 320));
  eng::Ref<game::TNTextAddGold> alive(text);
  engine().RunFor(1.6);
  EXPECT_FALSE(alive);
}

// Entering a match fills both cards: the rival takes a name of the list and the player's
// experience plus 2 to 14.
TEST_F(GameSceneTest, CardsAreFilledWhenTheMatchStarts) {
  Ui()._levelsBoard->CurrentExperiencePlayer(140);
  Play();
  EXPECT_EQ(Ui()._textNickNamePlayer.at(0)->text(), "Player");
  EXPECT_EQ(Ui()._textExperiencePlayer->text(), "140");
  const int rival = std::stoi(Ui()._textExperienceBot->text());
  EXPECT_GE(rival, 142);
  EXPECT_LE(rival, 154);
  const auto& names = Ui()._playerNames->namesPlayer;
  EXPECT_NE(std::find(names.begin(), names.end(), Ui()._textNickNameBot.at(0)->text()), names.end());
}

}  // namespace

namespace {

// Closing the game while a bought ability still runs ends it without reaching what the scene
// has already taken away.
TEST_F(ShopTest, QuittingWithAnAbilityRunningEndsCleanly) {
  Ui().ShowShop();
  engine().RunFor(0.5);
  Entry(1).Click();
  ASSERT_TRUE(Entry(1).IsBuy());
  engine().Shutdown();
  application.reset();
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

}  // namespace
