/*
 * Runs a strip of pages with a tab bar and a sliding marker. On start the pages and tabs are built
 * in the same index order, so one id addresses the page, its resting position and its tab. Frames
 * only decide whether a drag is under way; fixed steps move the strip and, during a drag, select
 * the nearest page. Selection goes through SelectedPageId, which also marks the tab, and the
 * selected tab is kept in engine state shared by the navigations.
 */
#include "core/ui/quib_tab_bar_navigation.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/base/quib_log.h"
#include "core/ui/quib_ui_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace core {
namespace {

/// The one selected tab of the run, shared by every navigation.
struct SelectedTabState {
  eng::Ref<QuibTabUI> tab;
};

// Prefers the canvas's own size, then its rectangle's; with neither the size is zero and the pages
// would all lie on one spot.
eng::Vec2 CanvasSize(eng::SceneObject& canvas) {
  if (auto* root = canvas.GetComponent<eng::ui::Canvas>()) return root->size();
  if (auto* rect = canvas.GetComponent<eng::ui::RectTransform>()) return rect->size();
  return {0, 0};
}

}  // namespace

void QuibTabUI::InitTab(const QuibTab& tab, QuibTabBarNavigation& navigation, int id) {
  if (iconsTab) iconsTab->sprite = tab.iconTab;
  if (nameTab) nameTab->SetText(tab.nameTab);
  CurrentStateTab(tab.window ? StateTab::Enabled : StateTab::Disabled);
  quibTabBarNavigation = navigation;
  selectionID = id;
  animator = GetComponent<eng::Animator>();
}

// Disabled and Enabled change the icon's opacity, while Selected and UnSelected drive the
// animator. A tab that has been selected once goes to UnSelected, not back to Enabled, so callers
// test for Disabled alone.
void QuibTabUI::CurrentStateTab(StateTab state) {
  stateTab = state;
  switch (state) {
    case StateTab::Disabled:
      if (iconsTab) iconsTab->color = eng::Color{255, 255, 255, 0.5f};
      break;
    case StateTab::Enabled:
      if (iconsTab) iconsTab->color = eng::Color{255, 255, 255, 1};
      break;
    case StateTab::Selected:
      if (animator) animator->SetBool("Enabled", true);
      break;
    case StateTab::UnSelected:
      if (animator) animator->SetBool("Enabled", false);
      break;
    default: throw std::out_of_range("StateTab " + std::to_string(static_cast<int>(state)));
  }
}

void QuibTabUI::SetStateTab() {
  if (stateTab == StateTab::Disabled) return;
  auto& selected = eng::engine().State<SelectedTabState>().tab;
  // The old tab is released before the new one is marked, so selecting the same tab again still
  // ends in Selected.
  if (selected) selected->CurrentStateTab(StateTab::UnSelected);
  selected = this;
  CurrentStateTab(StateTab::Selected);
}

void QuibTabUI::Click() {
  if (stateTab == StateTab::Disabled || !quibTabBarNavigation) return;
  // Goes through the navigation rather than marking the tab directly, so that the strip glides to
  // the page as well.
  quibTabBarNavigation->SelectedPageId(selectionID);
}

QuibTabUI* QuibTabUI::SelectedTab() { return eng::engine().State<SelectedTabState>().tab.Get(); }

// The order matters: pages take their size from mainCanvas, and the first selection can mark its
// tab only once InitTabBar has filled allTab.
void QuibTabBarNavigation::OnStart() {
  if (content) contentVector = content->anchoredPosition;
  if (auto* manager = QuibUiManager::Instance(); manager && manager->mainCanvas) {
    mainCanvas = CanvasSize(*manager->mainCanvas);
  }
  InitWindows();
  InitTabBar();
  SelectedPageId(currentIdPage);
}

void QuibTabBarNavigation::InitWindows() {
  if (!content || !pagePrefab) return;
  content->sizeDelta = mainCanvas;
  contentsPage.clear();
  for (std::size_t j = 0; j < page.size(); ++j) {
    eng::SceneObject& built = engine().Instantiate(*pagePrefab, &content->transform());
    auto* rect = built.GetComponent<eng::ui::RectTransform>();
    if (!rect) rect = &built.AddComponent<eng::ui::RectTransform>();
    rect->anchoredPosition = {mainCanvas.x * static_cast<float>(j), 0};
    rect->sizeDelta = mainCanvas;
    if (auto& window = page[j].window) {
      window->Init(built.transform());  // a window already built elsewhere stays where it is
      window->ChangeState(true);
    }
    // Stores where the strip must stand to bring this page into view, which is the page's offset
    // negated: with a width of 540, page 2 lies at 1080 and is stored as -1080.
    contentsPage.push_back({-rect->anchoredPosition.x, -rect->anchoredPosition.y});
  }
}

void QuibTabBarNavigation::InitTabBar() {
  if (!contentTabBar || !tabPrefab) return;
  allTab.clear();
  tabSpawn.clear();
  for (std::size_t j = 0; j < page.size(); ++j) {
    eng::SceneObject& built = engine().Instantiate(*tabPrefab, &contentTabBar->transform());
    auto* tab = built.GetComponent<QuibTabUI>();
    // Added even when the template has no tab component, so that indexes keep matching the pages;
    // users of allTab check for null.
    allTab.emplace_back(tab);
    if (tab) tab->InitTab(page[j], *this, static_cast<int>(j));
    tabSpawn.emplace_back(built.GetComponent<eng::ui::RectTransform>());
  }
}

void QuibTabBarNavigation::SelectedPageId(int id) {
  if (!HasPage(id)) {
    QuibLog::LogError(SystemName, fmt::format("Page {} is not among the {} pages", id, page.size()));
    return;
  }
  selectedPageId = id;
  auto index = static_cast<std::size_t>(id);
  if (index < allTab.size() && allTab[index]) allTab[index]->SetStateTab();
}

void QuibTabBarNavigation::HandleScrolling() {
  auto* input = engine().Find<eng::Input>();
  if (!input) return;
  // A movement of more than 1 starts the drag, so a still press remains a tap. Once started, it
  // lasts through pauses until the release.
  if (input->pointerHeld() && std::abs(input->pointerDelta().x) > 1) isScroll = true;
  if (input->pointerReleased()) isScroll = false;
}

float QuibTabBarNavigation::AxisX() {
  auto* input = engine().Find<eng::Input>();
  if (!input) return 0;
  if (PointerRaycast(input->pointerPosition())) {
    isScroll = false;
    return 0;
  }
  return input->pointerDelta().x;
}

bool QuibTabBarNavigation::PointerRaycast(eng::Vec2 screen) const {
  auto* ui = engine().Find<eng::Ui>();
  if (!ui) return false;
  auto hits = ui->Raycast(screen);
  return !hits.empty() && hits.front().object && hits.front().object->tag == tagCast;
}

// Sets a target for the strip, either its position plus the drag or the selected page's place, and
// moves part of the way there. The pointer is read only while dragging.
void QuibTabBarNavigation::OnFixedStep() {
  if (!content) return;
  float target = contentVector.x;
  if (isScroll) {
    velocity += AxisX() * sensScroll;
    float best = std::numeric_limits<float>::max();
    for (std::size_t j = 0; j < page.size() && j < contentsPage.size(); ++j) {
      // Pages without a window are passed over, so a drag cannot settle on them.
      if (!page[j].window) continue;
      float distance = std::abs(content->anchoredPosition.x - contentsPage[j].x);
      // Each closer page replaces the selection, so the last one chosen is the nearest. With the
      // strip at -600 and pages at 0, -540 and -1080 the distances are 600, 60 and 480: page 0 is
      // selected, then page 1, which stays.
      if (distance < best) {
        SelectedPageId(static_cast<int>(j));
        if (j < allTab.size() && allTab[j]) allTab[j]->SetStateTab();
        best = distance;
      }
    }
    target = contentVector.x + velocity;
  } else if (static_cast<std::size_t>(selectedPageId) < contentsPage.size()) {
    target = contentsPage[static_cast<std::size_t>(selectedPageId)].x;
  }
  // The clamp keeps a long step or a high speed from overshooting the target. A step of 0.02 at
  // speed 10 gives t = 0.2 and s = 0.04 * 2.6 = 0.104, so about a tenth of the remaining distance
  // is covered per step.
  float t = std::clamp(engine().time().fixedDelta() * speedScroll, 0.0f, 1.0f);
  float s = t * t * (3 - 2 * t);
  contentVector.x = target * s + contentVector.x * (1 - s);
  content->anchoredPosition = contentVector;
  // Cleared so that the next step adds only its own pointer movement.
  velocity = 0;

  auto index = static_cast<std::size_t>(selectedPageId);
  if (slider && index < tabSpawn.size() && tabSpawn[index]) {
    // The marker uses the same share s as the strip, so the two glide at a matching pace.
    slider->anchoredPosition.x = tabSpawn[index]->anchoredPosition.x * s + slider->anchoredPosition.x * (1 - s);
  }
}

void QuibTabBar::Tab::EnabledTab(const eng::ui::Sprite& sprite) {
  if (button) button->sprite = sprite;
  if (activationObject) activationObject->SetActive(true);
}

void QuibTabBar::Tab::DisableTab(const eng::ui::Sprite& sprite) {
  if (button) button->sprite = sprite;
  if (activationObject) activationObject->SetActive(false);
}

// Visits every tab, so whichever was open before is closed without being remembered; an id of -1
// matches none.
void QuibTabBar::OpenTab(int id) {
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (static_cast<int>(i) == id) {
      tabs[i].EnabledTab(enabledTab);
    } else {
      tabs[i].DisableTab(disableTab);
    }
  }
}

}  // namespace core
