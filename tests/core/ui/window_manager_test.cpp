/*
 * Drives the window manager inside a running engine and compares two views of it: which canvas
 * children are active, and which groups its history holds. The fixture spreads five windows over
 * four groups, with one window in two groups and one group name used twice, so that sharing and
 * first-match lookup show in the results. Setup order matters: the settings asset has to be among
 * the resources before InitWindows reads it, and the windows have to be built before a test opens
 * a group.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ui/quib_ui_manager.h"
#include "support/engine_run.h"

namespace {

using core::QuibUiManager;
using core::QuibUiWindow;
using core::QuibUiWindowGroup;

// Each window's object gets one child tagged "Play" and one without a tag, so a tag search has
// something to find and something to pass over.
std::shared_ptr<QuibUiWindow> Window(const char* name) {
  auto window = std::make_shared<QuibUiWindow>();
  window->name = name;
  window->prefabWindow = std::make_shared<eng::Template>(name, [](eng::SceneObject& root) {
    auto& button = eng::engine().CreateObject("Button", &root.transform());
    button.AddComponent<core::QuibUiElement>().nameElements = "Play";
    eng::engine().CreateObject("Decoration", &root.transform());
  });
  return window;
}

std::shared_ptr<QuibUiWindowGroup> Group(const char* asset, const char* name,
                                         std::vector<std::shared_ptr<QuibUiWindow>> windows) {
  auto group = std::make_shared<QuibUiWindowGroup>();
  // The two names serve different readers: History() reports the asset name, while
  // InitWindowFindByName matches nameGroup. They differ here so that a test can tell which one was
  // used.
  group->name = asset;
  group->nameGroup = name;
  group->windows = std::move(windows);
  return group;
}

class WindowManager : public ::testing::Test {
 protected:
  WindowManager() {
    shared = Window("Shared");
    lobby = Group("Lobby", "lobby", {Window("LobbyWindow"), shared});
    a = Group("A", "a", {Window("AWindow")});
    b = Group("B", "b", {Window("BWindow"), shared});
    // Carries the same group name as a but comes after it in the settings list. If a lookup took
    // the last match, TwinWindow would show instead of AWindow.
    twin = Group("Twin", "a", {Window("TwinWindow")});
    settings = std::make_shared<core::QuibUiManagerSettings>();
    settings->mainCanvas = std::make_shared<eng::Template>("Canvas", [](eng::SceneObject&) {});
    *settings->windowGroups = {lobby, a, b, twin};
    run.engine.resources().Add("QuibUiManagerSettings", settings);
    run.Open();
    QuibUiManager::InstantiateSingleton(true);
    manager = QuibUiManager::Instance();
    run.engine.Frame();
    manager->InitWindows();
  }
  // Asset names from oldest to newest; the last entry is the group that is open now.
  std::vector<std::string> History() const {
    std::vector<std::string> names;
    for (auto& group : manager->openWindowGroups) names.push_back(group->name);
    return names;
  }
  // Names of the canvas's direct children whose own active flag is set. Sorting keeps the
  // expectations independent of the order in which the windows were built.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (auto* child : manager->mainCanvas->transform().children()) {
      if (child->object().activeSelf()) names.push_back(child->object().name());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Declared first and so destroyed last: the engine outlives the assets and the plain manager
  // pointer below.
  test::EngineRun run;
  std::shared_ptr<core::QuibUiManagerSettings> settings;
  std::shared_ptr<QuibUiWindow> shared;
  std::shared_ptr<QuibUiWindowGroup> lobby, a, b, twin;
  QuibUiManager* manager = nullptr;
};

TEST_F(WindowManager, WindowsAreBuiltOnceHiddenUnderTheCanvas) {
  EXPECT_TRUE(manager->AwaitInitAllWindow());
  EXPECT_EQ(manager->mainCanvas->transform().parent(), &manager->transform());
  // The four groups list six windows between them (2 + 1 + 2 + 1); the second listing of the
  // shared one builds nothing, which leaves five.
  EXPECT_EQ(manager->mainCanvas->transform().childCount(), 5u);  // the shared window once
  EXPECT_TRUE(Shown().empty());
  EXPECT_NE(manager->GetUiElement<core::QuibUiElement>("Play"), nullptr);
  EXPECT_EQ(manager->GetUiElement<core::QuibUiElement>("Quit"), nullptr);

  auto* firstCanvas = manager->mainCanvas.Get();
  // A repeated call replaces the canvas, so a pointer to the earlier one no longer leads to the
  // manager's current canvas.
  manager->InitWindows();
  EXPECT_NE(manager->mainCanvas.Get(), firstCanvas);
  EXPECT_EQ(manager->mainCanvas->transform().childCount(), 0u);  // built windows stay where they are
  EXPECT_TRUE(manager->isInitAllWindow);
}

TEST_F(WindowManager, OpeningAGroupClosesTheOthersAndSharesWindows) {
  manager->InitWindowFindByName("lobby");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"LobbyWindow", "Shared"}));
  manager->InitWindowFindByName("a");  // the first of two groups with that name
  EXPECT_EQ(Shown(), std::vector<std::string>{"AWindow"});
  manager->InitWindowFindByName("a");  // already open: nothing changes
  EXPECT_EQ(History(), (std::vector<std::string>{"Lobby", "A"}));
  // The shared window was hidden when group a opened and comes back here through a different group
  // than the one that first showed it.
  b->OpenWindow();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"BWindow", "Shared"}));
  // No group has this name, so the request ends in a logged error instead of an exception. The
  // message is matched as literal text.
  manager->InitWindowFindByName("Settings");
  EXPECT_TRUE(run.log.ErrorContains("[QuibUiManager] Окно Settings не существует!"));
}

// The manager reads the asset's own list, so a group the asset gains later is found.
TEST_F(WindowManager, AGroupAddedToTheSettingsLaterIsFound) {
  auto late = Group("Late", "late", {Window("LateWindow")});
  settings->windowGroups->push_back(late);
  // The fixture's InitWindows ran before this group existed, so its window has to be built by hand
  // before the group can be opened.
  late->InitWindows(manager->mainCanvas->transform());
  manager->InitWindowFindByName("late");
  EXPECT_TRUE(late->IsEnabledWidnow());
  EXPECT_EQ(Shown(), std::vector<std::string>{"LateWindow"});
  EXPECT_TRUE(run.log.errors.empty());
}

// What a window has built may be set from outside: it is then neither built again nor searched
// for tags other than those given.
TEST_F(WindowManager, AWindowsBuiltObjectAndTagsCanBeSet) {
  auto& made = run.engine.CreateObject("Made");
  auto& quit = run.engine.CreateObject("Quit", &made.transform()).AddComponent<core::QuibUiElement>();
  quit.nameElements = "Quit";
  auto window = Window("ByHand");
  window->InitWindow(&made);
  window->ListQuibUiElements({quit});
  // The window already has its object, so this call adds nothing to the canvas and the child count
  // below stays at five.
  window->Init(manager->mainCanvas->transform());
  EXPECT_EQ(window->InitWindow(), &made);
  EXPECT_EQ(manager->mainCanvas->transform().childCount(), 5u);
  // The tag search goes through the windows the groups hold at that moment, so joining a group is
  // enough to make "Quit" findable.
  a->windows.push_back(window);
  EXPECT_EQ(manager->GetUiElement<core::QuibUiElement>("Quit"), &quit);
}

TEST_F(WindowManager, TheBackStepAlternatesBetweenTheLastTwo) {
  // With an empty history, and below with a single entry, there is nothing to go back to and the
  // step changes nothing.
  manager->OpenLastWindow();
  EXPECT_TRUE(History().empty());
  a->OpenWindow();
  manager->OpenLastWindow();
  EXPECT_EQ(History(), std::vector<std::string>{"A"});
  b->OpenWindow();
  // The step moves the last but one entry to the end: A, B becomes B, A. A second step therefore
  // returns to A, B, and the history does not grow.
  manager->OpenLastWindow();
  EXPECT_EQ(Shown(), std::vector<std::string>{"AWindow"});
  EXPECT_EQ(History(), (std::vector<std::string>{"B", "A"}));
  manager->OpenLastWindow();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"BWindow", "Shared"}));
  EXPECT_EQ(History(), (std::vector<std::string>{"A", "B"}));

  lobby->OpenWindow();
  manager->OpenLastWindow();  // the lobby is where the back step stops
  EXPECT_EQ(History().back(), "Lobby");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"LobbyWindow", "Shared"}));
}

// Sets up its own engine because the fixture's constructor already registers the settings asset.
TEST(WindowManagerSettings, AMissingAssetIsReportedAndNothingIsBuilt) {
  test::EngineRun run;
  run.Open();
  QuibUiManager::InstantiateSingleton(true);
  run.engine.Frame();
  QuibUiManager::Instance()->InitWindows();
  EXPECT_FALSE(QuibUiManager::Instance()->isInitAllWindow);
  // Comparing the whole list also shows that the failure is logged once and causes no further
  // errors.
  EXPECT_EQ(run.log.errors,
            std::vector<std::string>{"<color=red>[QuibUiManager] QuibUiSettings Not Loaded == null</color>"});
}

}  // namespace
