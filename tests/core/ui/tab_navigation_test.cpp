/*
 * Drives a paged screen with a tab bar through taps, drags and direct calls, and checks which page
 * is selected, where the strip of pages comes to rest and how the tabs show it. The fixture first
 * brings up the window manager, then Navigation assembles a screen and runs the frame in which
 * pages and tabs are built. The strip is moved by fixed steps, so selection is checked at once but
 * positions after the engine has run for a while. The selected tab is shared state across
 * navigations. A last test covers the simpler tab bar, which needs no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ui/quib_tab_bar_navigation.h"
#include "core/ui/quib_ui_manager.h"
#include "engine/input/input.h"
#include "engine/render/animation/animator_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "support/engine_run.h"

namespace {

using core::QuibTabBarNavigation;
using core::QuibTabUI;
using StateTab = core::QuibTabUI::StateTab;
using Kind = eng::PointerEvent::Kind;

// Makes a window record whose template adds nothing to its root. That is enough for a page to
// count as having a window; a null record in its place makes the page's tab disabled.
std::shared_ptr<core::QuibUiWindow> Window(const char* name) {
  auto window = std::make_shared<core::QuibUiWindow>();
  window->prefabWindow = std::make_shared<eng::Template>(name, [](eng::SceneObject&) {});
  return window;
}

/// A 540 x 960 window manager canvas and a navigation whose tab buttons sit 100 units apart
/// along the bottom of the screen, 80 high.
class TabNavigation : public ::testing::Test {
 protected:
  // Order matters: the settings are registered before the manager is created, and the manager gets
  // a frame before its windows are initialised. Pages can then build their windows in Navigation.
  TabNavigation() {
    input = &run.engine.Add(std::make_unique<eng::Input>());
    run.engine.Add(std::make_unique<eng::Ui>());
    auto settings = std::make_shared<core::QuibUiManagerSettings>();
    settings->mainCanvas = std::make_shared<eng::Template>(
        "Canvas", [](eng::SceneObject& root) { root.AddComponent<eng::ui::Canvas>().sortOrder = -1; });
    run.engine.resources().Add("QuibUiManagerSettings", settings);
    run.Open();
    core::QuibUiManager::InstantiateSingleton(true);
    run.engine.Frame();
    core::QuibUiManager::Instance()->InitWindows();
  }
  // Fills the component's fields after adding it and before the frame at the end, in which pages
  // and tabs are made from them. Callers therefore get a finished navigation back. Without a
  // second argument it starts on page 1, so lists need two pages or an explicit first page.
  QuibTabBarNavigation& Navigation(std::vector<core::QuibTab> pages, int firstPage = 1) {
    auto& canvas = run.engine.CreateObject("Screen");
    canvas.AddComponent<eng::ui::Canvas>();
    auto& strip = eng::ui::CreateElement("Strip", &canvas.transform());
    auto& bar = eng::ui::CreateElement("TabBar", &canvas.transform());
    // Stretched over the screen, so that tabs anchored at the bar's lower left corner start at the
    // screen's own corner, where Tap aims.
    bar.GetComponent<eng::ui::RectTransform>()->Stretch();
    auto& marker = eng::ui::CreateElement("Marker", &canvas.transform());
    auto& navigation = canvas.AddComponent<QuibTabBarNavigation>();
    navigation.page = std::move(pages);
    navigation.currentIdPage = firstPage;
    navigation.content = strip.GetComponent<eng::ui::RectTransform>();
    navigation.contentTabBar = bar.GetComponent<eng::ui::RectTransform>();
    navigation.slider = marker.GetComponent<eng::ui::RectTransform>();
    navigation.tagCast = "NoSwipe";
    navigation.pagePrefab = std::make_shared<eng::Template>("Page", [](eng::SceneObject&) {});
    // Runs once for each tab built. The counter belongs to the fixture and is not reset, so a
    // second navigation in the same test continues to the right: after two tabs its first one sits
    // at x = 200, and Tap(0) would not reach it.
    navigation.tabPrefab = std::make_shared<eng::Template>("Tab", [this](eng::SceneObject& root) {
      root.AddComponent<eng::ui::RectTransform>().Place({0, 0}, {100.0f * tabs++, 0}, {100, 80});
      auto& tab = root.AddComponent<QuibTabUI>();
      tab.iconsTab = root.AddComponent<eng::ui::Image>();
      tab.nameTab = root.AddComponent<eng::ui::Label>();
      root.AddComponent<eng::Animator>().controller = controller;
      auto* held = &tab;
      root.AddComponent<eng::ui::Button>().clicked.Subscribe([held] { held->Click(); });
    });
    run.engine.Frame();
    return navigation;
  }
  // The empty middle page separates two selectable ones, so moving from 0 to 2 has to pass a page
  // that may be shown but not selected.
  std::vector<core::QuibTab> ThreePagesMiddleEmpty() {
    return {{{}, Window("A"), "Shop"}, {{}, nullptr, "Soon"}, {{}, Window("C"), "Bag"}};
  }
  // Aims at the middle of a tab 100 wide and 80 high: tab 2 is hit at (250, 40).
  void Tap(int tab) {
    eng::Vec2 at{50.0f + 100.0f * static_cast<float>(tab), 40};
    input->InjectPointer({Kind::Down, at, 0});
    input->InjectPointer({Kind::Up, at, 0});
    run.engine.Frame();
  }
  /// Holds the pointer down at `from` and moves it `step` pixels a frame until the strip has
  /// passed `stripX`, then releases it.
  void Drag(eng::Vec2 from, float step, float stripX, QuibTabBarNavigation& navigation) {
    // The press gets a frame to itself, so the drag is under way before the first movement
    // arrives.
    input->InjectPointer({Kind::Down, from, 0});
    run.engine.Frame();
    // Runs for at most 600 frames, so a strip that never gets there cannot hang the test. From the
    // fourth pass on it also ends when the navigation reports that scrolling has stopped; the
    // first three are left for the scroll to begin.
    for (int frame = 0; frame < 600 && navigation.content->anchoredPosition.x > stripX; ++frame) {
      from.x += step;
      input->InjectPointer({Kind::Move, from, 0});
      run.engine.Frame();
      if (!navigation.isScroll && frame > 2) break;
    }
    input->InjectPointer({Kind::Up, from, 0});
    run.engine.Frame();
  }
  // Reads the tab's animator flag, which the tests expect to be true on the selected tab and false
  // on one that lost the selection.
  static bool Flag(const QuibTabBarNavigation& navigation, int tab) {
    return navigation.allTab[static_cast<std::size_t>(tab)]->GetComponent<eng::Animator>()->GetBool("Enabled");
  }

  test::EngineRun run;
  eng::Input* input = nullptr;
  int tabs = 0;
  // Declares the one parameter the tabs set, plus a single state for the animator to be in. The
  // tabs share this controller, yet each animator keeps its own flag value.
  std::shared_ptr<eng::AnimatorController> controller = [] {
    auto made = std::make_shared<eng::AnimatorController>();
    made->parameters.push_back({"Enabled", eng::AnimatorParameterType::Bool});
    made->states.push_back({});
    return made;
  }();
};

TEST_F(TabNavigation, BuildsOnePagePerRecordAndATabForEach) {
  // Navigation receives a copy of the list, but the window records in it are shared pointers, so
  // the windows can be reached through this copy afterwards.
  auto pages = ThreePagesMiddleEmpty();
  auto& navigation = Navigation(pages, 0);
  ASSERT_EQ(navigation.content->transform().childCount(), 3u);
  EXPECT_EQ(navigation.content->sizeDelta, (eng::Vec2{540, 960}));
  // A page sits at 540 times its index, and the strip must move by the negative of that to bring
  // it into view: page 2 lies at 1080 and is shown with the strip at -1080.
  for (int j = 0; j < 3; ++j) {
    auto& built = navigation.content->transform().GetChild(static_cast<std::size_t>(j));
    EXPECT_EQ(built.object().GetComponent<eng::ui::RectTransform>()->anchoredPosition, (eng::Vec2{540.0f * j, 0}));
    EXPECT_EQ(navigation.contentsPage[static_cast<std::size_t>(j)], (eng::Vec2{-540.0f * j, 0}));
  }
  // The record has to return the instance that hangs under its page.
  EXPECT_EQ(pages[0].window->InitWindow()->transform().parent(), &navigation.content->transform().GetChild(0));
  EXPECT_TRUE(pages[2].window->InitWindow()->activeSelf());
  ASSERT_EQ(navigation.allTab.size(), 3u);
  EXPECT_EQ(navigation.allTab[1]->nameTab->text(), "Soon");
  EXPECT_EQ(navigation.allTab[1]->CurrentStateTab(), StateTab::Disabled);
  // A tab without a window is drawn at half opacity, one with a window at full.
  EXPECT_FLOAT_EQ(navigation.allTab[1]->iconsTab->color.a, 0.5f);
  EXPECT_FLOAT_EQ(navigation.allTab[2]->iconsTab->color.a, 1.0f);
  EXPECT_EQ(navigation.allTab[0]->CurrentStateTab(), StateTab::Selected);
  EXPECT_EQ(QuibTabUI::SelectedTab(), navigation.allTab[0].Get());
}

TEST_F(TabNavigation, TheStripEasesByTheSmoothstepOfEachFixedStep) {
  auto& navigation = Navigation(ThreePagesMiddleEmpty(), 0);
  // An odd height shows that the marker is eased along x alone.
  navigation.slider->anchoredPosition = {0, 7};
  navigation.SetActiveWindow(2);
  // Calling the step directly gives exactly one of them. Smoothstep is t x t x (3 - 2t), here 0.04
  // x 2.6 = 0.104, so the strip covers 112.32 of its 1080 units and the marker 20.8 of the 200 to
  // the third tab.
  navigation.OnFixedStep();  // t = 0.02 x 10 = 0.2, s = 0.104
  EXPECT_NEAR(navigation.content->anchoredPosition.x, -1080 * 0.104f, 1e-3f);
  EXPECT_NEAR(navigation.slider->anchoredPosition.x, 200 * 0.104f, 1e-3f);
  EXPECT_FLOAT_EQ(navigation.slider->anchoredPosition.y, 7);
  // After two seconds the test asks only for a position within half a unit, since the strip eases
  // towards its goal.
  run.engine.RunFor(2);
  EXPECT_NEAR(navigation.content->anchoredPosition.x, -1080, 0.5f);
  EXPECT_NEAR(navigation.slider->anchoredPosition.x, 200, 0.5f);
}

TEST_F(TabNavigation, ClicksSelectWindowedPagesOnly) {
  auto& navigation = Navigation(ThreePagesMiddleEmpty(), 0);
  // Selecting the third tab must also release the first: both its state and its animator flag are
  // checked.
  Tap(2);
  EXPECT_EQ(navigation.SelectedPageId(), 2);
  EXPECT_EQ(navigation.allTab[0]->CurrentStateTab(), StateTab::UnSelected);
  EXPECT_FALSE(Flag(navigation, 0));
  EXPECT_TRUE(Flag(navigation, 2));
  Tap(1);  // disabled: ignored
  EXPECT_EQ(navigation.SelectedPageId(), 2);

  navigation.SetActiveWindow(1);  // a windowless page glides in, the old tab stays selected
  run.engine.RunFor(2);
  EXPECT_NEAR(navigation.content->anchoredPosition.x, -540, 0.5f);
  EXPECT_EQ(QuibTabUI::SelectedTab(), navigation.allTab[2].Get());
  EXPECT_TRUE(Flag(navigation, 2));
}

TEST_F(TabNavigation, ADragSelectsTheNearestWindowedPageAndSettlesThere) {
  auto& navigation = Navigation(ThreePagesMiddleEmpty(), 0);
  // At about -600 the strip is 60 from the middle page, but that one has no window and is passed
  // over. Of the others the first is 600 away and the third 480, so the third wins.
  Drag({400, 500}, -20, -600, navigation);  // past the empty middle page, nearer the third
  EXPECT_FALSE(navigation.isScroll);
  EXPECT_EQ(navigation.SelectedPageId(), 2);
  EXPECT_EQ(QuibTabUI::SelectedTab(), navigation.allTab[2].Get());
  // The selection is settled by the release, while the strip still needs time to glide from there
  // to -1080.
  run.engine.RunFor(2);
  EXPECT_NEAR(navigation.content->anchoredPosition.x, -1080, 0.5f);

  Drag({100, 500}, 20, -1080 + 1, navigation);  // a short drag back: the third page is still nearest
  run.engine.RunFor(2);
  EXPECT_EQ(navigation.SelectedPageId(), 2);
  EXPECT_NEAR(navigation.content->anchoredPosition.x, -1080, 0.5f);
}

TEST_F(TabNavigation, ADragOverATaggedObjectStopsAtOnce) {
  auto& navigation = Navigation(ThreePagesMiddleEmpty(), 0);
  auto& blocker = eng::ui::CreateElement("List", &navigation.transform());
  // Anchored to the top edge 200 units down, with the pivot then set to its lower left corner, the
  // block covers the screen from y = 760 up. The two raycasts below confirm this: 900 hits it, 500
  // does not.
  blocker.GetComponent<eng::ui::RectTransform>()->Place({0, 1}, {0, -200}, {540, 400});
  blocker.GetComponent<eng::ui::RectTransform>()->pivot = {0, 0};
  blocker.AddComponent<eng::ui::Image>();
  // Must equal the navigation's tagCast, or the raycast would not find the block.
  blocker.tag = "NoSwipe";
  ASSERT_TRUE(navigation.PointerRaycast({270, 900}));
  ASSERT_FALSE(navigation.PointerRaycast({270, 500}));
  input->InjectPointer({Kind::Down, {400, 900}, 0});
  run.engine.Frame();
  // The pointer moves from 400 to 200 over ten frames and is never released, so the first page
  // stays selected and the strip returns to 0 without help from a release.
  for (int frame = 0; frame < 10; ++frame) {
    input->InjectPointer({Kind::Move, {400.0f - 20.0f * static_cast<float>(frame + 1), 900}, 0});
    run.engine.Frame();
  }
  EXPECT_EQ(navigation.SelectedPageId(), 0);
  run.engine.RunFor(2);
  EXPECT_NEAR(navigation.content->anchoredPosition.x, 0, 0.5f);
}

TEST_F(TabNavigation, APageIdOutsideThePagesIsRefused) {
  // A first page out of range is reported and replaced by page 0, so the navigation still starts
  // on a real page.
  auto& navigation = Navigation(ThreePagesMiddleEmpty(), 7);
  EXPECT_TRUE(run.log.ErrorContains("[QuibTabBarNavigation] Page 7 is not among the 3 pages"));
  EXPECT_EQ(navigation.SelectedPageId(), 0);
  navigation.SetActiveWindow(2);
  // These are the ids just outside 0 to 2. Both leave page 2 selected and log one error each,
  // which with the one from the start makes three.
  for (int id : {-1, 3}) {
    navigation.SetActiveWindow(id);
    EXPECT_EQ(navigation.SelectedPageId(), 2);
  }
  EXPECT_EQ(run.log.errors.size(), 3u);
  run.engine.RunFor(2);  // still settles on a real page
  EXPECT_NEAR(navigation.content->anchoredPosition.x, -1080, 1);
}

TEST_F(TabNavigation, OneTabIsSelectedAcrossNavigations) {
  auto& first = Navigation({{{}, Window("A"), "A"}, {{}, Window("B"), "B"}});
  EXPECT_EQ(first.SelectedPageId(), 1);
  // Starting the second navigation selects its first tab, and that deselects the tab of the first
  // one, because there is one selected tab for both.
  auto& second = Navigation({{{}, Window("C"), "C"}, {{}, Window("D"), "D"}}, 0);
  EXPECT_EQ(first.allTab[1]->CurrentStateTab(), StateTab::UnSelected);
  EXPECT_EQ(QuibTabUI::SelectedTab(), second.allTab[0].Get());
  // A state the tab does not know makes the setter throw.
  EXPECT_THROW(second.allTab[0]->CurrentStateTab(static_cast<StateTab>(4)), std::out_of_range);
}

TEST(QuibTabBar, OpenTabOpensTheTabOfThatIndexAlone) {
  test::EngineRun run;
  run.Open();
  core::QuibTabBar bar;
  // Separate textures, so comparing pointers tells an open tab from a closed one.
  bar.enabledTab = {std::make_shared<eng::ui::Texture>(1, 1, eng::ui::Texture::Format::Rgba8)};
  bar.disableTab = {std::make_shared<eng::ui::Texture>(1, 1, eng::ui::Texture::Format::Rgba8)};
  for (int i = 0; i < 3; ++i) {
    auto& button = run.engine.CreateObject("Button");
    bar.tabs.push_back({&button.AddComponent<eng::ui::Image>(), &run.engine.CreateObject("Content")});
  }
  struct Case {
    int id;
    std::vector<bool> open;
  };
  // The calls build on each other: opening 0 must close the tab that 1 opened. An index outside
  // the list, -1 or 3, is no error and leaves all three tabs closed.
  for (const Case& c : std::vector<Case>{{1, {false, true, false}},
                                         {0, {true, false, false}},
                                         {-1, {false, false, false}},
                                         {3, {false, false, false}}}) {
    bar.OpenTab(c.id);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(bar.tabs[i].activationObject->activeSelf(), c.open[i]) << "id " << c.id << " tab " << i;
      EXPECT_EQ(bar.tabs[i].button->sprite.texture, c.open[i] ? bar.enabledTab.texture : bar.disableTab.texture);
    }
  }
}

}  // namespace
