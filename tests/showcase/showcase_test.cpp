/*
 * Boots the whole application in simulated time, drives it with injected pointer and key events,
 * and reads the outcome back from scene objects, services, save data and the captured log. The
 * fixture's helpers build on one another: Open taps a tab through Tap and waits for the strip, and
 * On finds an object by its path below a page's root. Injected input is handled when the engine
 * runs a frame, so the helpers that inject also run frames. The log and the data folder outlive a
 * single boot, which lets a test start the application again on the data saved before.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/ui/quib_tab_bar_navigation.h"
#include "core/ui/quib_ui_manager.h"
#include "core/ui/quib_ui_toggle.h"
#include "core/ui/quib_ui_window_review.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/save_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/label.h"
#include "packages/daily_rewards/quib_daily_reward_so.h"
#include "packages/daily_rewards/quib_daily_rewards.h"
#include "packages/device_tools/graphics/quib_active_on_off.h"
#include "packages/device_tools/transforms/quib_transform_rotate.h"
#include "packages/inventory/quib_chest.h"
#include "packages/inventory/quib_item_ui.h"
#include "packages/inventory/quib_test_inventory.h"
#include "platform/services/services.h"
#include "showcase/application.h"
#include "showcase/kit.h"
#include "showcase/options.h"
#include "showcase/resources.h"
#include "showcase/rewards.h"
#include "support/log_capture.h"
#include "support/recording_link_opener.h"
#include "support/temp_dir.h"

namespace {

using Kind = eng::PointerEvent::Kind;
// The values index the navigation's `page` and `allTab` lists and are compared with its selected
// page id, so their order must follow the order of the tabs.
enum Page { kSettings, kRewards, kInventory, kGraphics, kReview };

/// The showcase booted in simulated time, without drawing, and driven as a player would:
/// through pointer and key events on its 540 x 960 screen.
class Showcase : public ::testing::Test {
 protected:
  Showcase() { Boot(); }

  // Runs once for each test from the constructor; a second call within a test acts as a restart on
  // the same data folder.
  void Boot() {
    // The old application goes first, so that two never run at once over the same save data.
    application.reset();
    eng::EngineConfig config;
    config.dataDir = data.path();
    config.assetsDir = showcase::SourceAssets();
    // Midday, so that no claim of the test crosses midnight into a new reward day.
    config.wallClock = [] { return std::chrono::sys_days{std::chrono::year{2026} / 6 / 15} + std::chrono::hours{12}; };
    application = std::make_unique<showcase::Application>(config);
    engine().RunFor(2);
  }

  eng::Engine& engine() { return application->engine(); }
  eng::Input& input() { return engine().Get<eng::Input>(); }
  // Looked up anew on each call, so it stays right after Boot has replaced the application.
  core::QuibTabBarNavigation& Navigation() { return *engine().FindObjectOfType<core::QuibTabBarNavigation>(); }
  eng::Transform& PageRoot(Page page) {
    return Navigation().page[static_cast<std::size_t>(page)].window->InitWindow()->transform();
  }
  // The path is relative to the page's root, with a slash between names. A missing object throws
  // with its path, so the test fails there instead of going on with a null pointer.
  eng::SceneObject& On(Page page, const std::string& path) {
    eng::Transform* found = PageRoot(page).Find(path);
    if (!found) throw std::runtime_error("no " + path);
    return found->object();
  }

  // Presses and releases in the middle of the object's screen rectangle: corners (0, 0) and (100,
  // 40) give (50, 20). The object needs a RectTransform. Both events fall into a single frame, so
  // whatever takes longer to show needs more frames from the caller.
  void Tap(eng::SceneObject& object) {
    const auto area = object.GetComponent<eng::ui::RectTransform>()->screenRect();
    const eng::Vec2 middle = (area.min + area.max) * 0.5f;
    input().InjectPointer({Kind::Down, middle, 0});
    input().InjectPointer({Kind::Up, middle, 0});
    engine().Frame();
  }
  /// A finger drag across the screen at mid height, then time for the strip to settle.
  void Swipe(float fromX, float toX) {
    constexpr int kSteps = 12;
    input().InjectPointer({Kind::Down, {fromX, 480}, 0});
    engine().Frame();
    // Swipe(470, 70) moves about 33 pixels a frame, from 470 over 436.7 down to 70. The count
    // starts at 1 because the finger is already down at fromX, and the last move lands on toX, so
    // the release adds no jump.
    for (int step = 1; step <= kSteps; ++step) {
      input().InjectPointer({Kind::Move, {fromX + (toX - fromX) * static_cast<float>(step) / kSteps, 480}, 0});
      engine().Frame();
    }
    input().InjectPointer({Kind::Up, {toX, 480}, 0});
    engine().RunFor(1.5);
  }
  // A failed ASSERT here leaves only this helper: the calling test is marked as failed but runs
  // on.
  void Open(Page page) {
    Tap(Navigation().allTab[static_cast<std::size_t>(page)]->object());
    engine().RunFor(1.5);
    ASSERT_EQ(Navigation().SelectedPageId(), page);
  }
  // The frame between the two events lets the key be seen as held before it is released.
  void Press(eng::Key key) {
    input().InjectKey(key, true);
    engine().Frame();
    input().InjectKey(key, false);
    engine().Frame();
  }
  // Each page is one screen width of 540 wide, so page n rests at -540 * n: 0 for the settings,
  // -2160 for the review page.
  float StripX() { return Navigation().content->anchoredPosition.x; }

  // Declared before the application and so destroyed after it: the log still captures what
  // shutdown reports, and the folder still exists while the application closes.
  test::LogCapture log;
  test::TempDir data;
  std::unique_ptr<showcase::Application> application;
};

TEST_F(Showcase, StartsOnItsSettingsPageWithEveryPageBuilt) {
  auto& navigation = Navigation();
  EXPECT_EQ(navigation.SelectedPageId(), kSettings);
  ASSERT_EQ(navigation.allTab.size(), 5u);
  for (auto& page : navigation.page) EXPECT_NE(page.window->InitWindow(), nullptr) << page.nameTab;
  EXPECT_EQ(On(kSettings, "Card/Rows").transform().childCount(), 3u);
  for (const auto& line : log.infos) EXPECT_EQ(line.find("Not Loaded"), std::string::npos) << line;
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
  EXPECT_TRUE(log.warnings.empty()) << ::testing::PrintToString(log.warnings);
}

TEST_F(Showcase, SwipesMoveBetweenNeighbouringPagesAndTabsJumpToAny) {
  Swipe(470, 70);
  EXPECT_EQ(Navigation().SelectedPageId(), kRewards);
  EXPECT_NEAR(StripX(), -540, 5);
  Swipe(70, 470);
  EXPECT_EQ(Navigation().SelectedPageId(), kSettings);
  EXPECT_NEAR(StripX(), 0, 5);
  Open(kReview);
  EXPECT_NEAR(StripX(), -4 * 540, 5);
}

TEST_F(Showcase, ASettingsToggleIsSavedAndStopsTheToyAgainAfterARestart) {
  // The toy counts as spinning while the search finds a rotating component in the scene.
  auto spinning = [this] { return engine().FindObjectOfType<pkg::QuibTransformRotate>() != nullptr; };
  ASSERT_TRUE(spinning());
  auto& row = On(kSettings, "Card/Rows").transform().GetChild(0).object();
  ASSERT_EQ(row.transform().Find("Name")->object().GetComponent<eng::ui::Label>()->text(), "Spin the toy");
  Tap(row.transform().Find("Toggle")->object());
  EXPECT_FALSE(row.transform().Find("Toggle")->object().GetComponent<core::QuibUiToggle>()->StateToggle());
  // The fallback is true, so false can only come from a stored value; a key that was never written
  // would fail here.
  EXPECT_FALSE(engine().Get<eng::SaveData>().GetBool(showcase::settings::kSpin, true));
  EXPECT_FALSE(spinning());

  Boot();
  EXPECT_FALSE(spinning());
  // The restart destroyed the object behind `row`, so the row has to be looked up again.
  auto& again = On(kSettings, "Card/Rows").transform().GetChild(0).object();
  EXPECT_FALSE(again.transform().Find("Toggle")->object().GetComponent<core::QuibUiToggle>()->StateToggle());
}

TEST_F(Showcase, TheFirstDayIsClaimedOnceAndPaysItsCoins) {
  Open(kRewards);
  auto& dayOne = On(kRewards, "Week/Days/Day1");
  Tap(dayOne);
  EXPECT_EQ(showcase::CoinReward::Balance(), 50);
  EXPECT_EQ(pkg::QuibDailyRewards::Instance()->lastRewardedDay(), 1);
  EXPECT_EQ(dayOne.GetComponent<eng::ui::Image>()->color, showcase::kit::colors::kGrass);
  engine().RunFor(0.2);
  EXPECT_EQ(On(kRewards, "Balance/Count").GetComponent<eng::ui::Label>()->text(), "50");

  Tap(dayOne);  // claimed already; and day 2 waits for tomorrow
  Tap(On(kRewards, "Week/Days/Day2"));
  // Still 50: neither the second tap on day 1 nor the early one on day 2 paid anything.
  EXPECT_EQ(showcase::CoinReward::Balance(), 50);
  EXPECT_EQ(On(kRewards, "Next").GetComponent<eng::ui::Label>()->text(), "Come back tomorrow for day 2");
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(Showcase, TheSKeyAddsWeaponsAndTheAKeyAChestThatOpensInTime) {
  Open(kInventory);
  auto& driver = *engine().FindObjectOfType<pkg::QuibTestInventory>();
  for (int press = 0; press < 3; ++press) Press(eng::Key::S);
  EXPECT_EQ(driver.inventoryWeapons()->GetSizeInventory(), 3);
  Tap(On(kInventory, "S"));  // the key cap does what its key does
  EXPECT_EQ(driver.inventoryWeapons()->GetSizeInventory(), 4);
  engine().Frame();
  Tap(On(kInventory, "Weapons/Cells").transform().GetChild(0).object());
  EXPECT_NE(pkg::QuibUiItemWeapons::SelectedItems(), nullptr);
  EXPECT_TRUE(driver.spawnPanelTools()->activeSelf());

  Tap(On(kInventory, "CHESTS"));
  EXPECT_FALSE(On(kInventory, "Weapons").activeSelf());
  ASSERT_TRUE(On(kInventory, "Chests").activeSelf());
  Press(eng::Key::A);
  auto& list = On(kInventory, "Chests/List").transform();
  ASSERT_EQ(list.childCount(), 1u);
  auto* view = list.GetChild(0).object().GetComponent<pkg::QuibChestUI>();
  engine().RunFor(31);  // the longest chest takes 30 seconds
  EXPECT_EQ(view->timer->text(), "Open");
  // The opened chest's entry leaves the list, so `view` must not be used after this tap.
  Tap(view->object());
  engine().Frame();
  EXPECT_EQ(list.childCount(), 0u);
}

TEST_F(Showcase, GraphicsSwitchesFlipTheCameraAndTheToy) {
  Open(kGraphics);
  auto& camera = *engine().FindObjectOfType<eng::Camera>();
  // Shadows have to start on, or finding them off after the tap would prove nothing.
  ASSERT_TRUE(camera.renderShadows);
  Tap(On(kGraphics, "Switches/Grid/SHADOWS"));
  EXPECT_FALSE(camera.renderShadows);
  Tap(On(kGraphics, "Switches/Grid/TOY"));
  EXPECT_EQ(engine().FindObjectOfType<pkg::QuibActiveOnOff>(), nullptr);  // inactive with its toy
  Tap(On(kGraphics, "Switches/Grid/TOY"));
  EXPECT_NE(engine().FindObjectOfType<pkg::QuibActiveOnOff>(), nullptr);
}

TEST_F(Showcase, TheReviewWindowOpensOverThePagesAndCloses) {
  // The opener keeps a reference to this vector, so each address shows up here right after the tap
  // that opened it.
  std::vector<std::string> opened;
  plat::Services::Current().SetLinkOpener(std::make_unique<test::RecordingLinkOpener>(opened));
  Open(kReview);
  Tap(On(kReview, "Card/Rate"));
  auto* manager = core::QuibUiManager::Instance();
  auto& review = *manager->windows->front();
  ASSERT_TRUE(review.IsEnabledWidnow());
  auto& window = *review.windows.front()->InitWindow();
  EXPECT_TRUE(window.activeInHierarchy());
  Tap(window.transform().Find("Card/Star5")->object());
  auto* lit = window.transform().Find("Card/Star5")->object().GetComponent<eng::ui::Image>();
  auto* stars = window.transform().Find("Card")->object().GetComponent<core::QuibUiWindowReview>();
  EXPECT_EQ(lit->sprite.texture, stars->starEnabled.texture);
  EXPECT_TRUE(opened.empty()) << "no store on this platform";
  Tap(window.transform().Find("Card/Star2")->object());
  // Five stars opened nothing and two stars led to the feedback address, so exactly one entry is
  // expected after both taps.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/showcase/feedback"});
  Tap(window.transform().Find("Card/Close")->object());
  EXPECT_FALSE(review.IsEnabledWidnow());
  EXPECT_FALSE(window.activeInHierarchy());
}

}  // namespace
