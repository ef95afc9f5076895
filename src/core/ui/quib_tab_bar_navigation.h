#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/quib_ui_window.h"
#include "engine/render/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/label.h"

namespace core {

class QuibTabBarNavigation;

/// One page of a tab navigation: its tab's icon and name, and the window it holds, if any.
struct QuibTab {
  eng::ui::Sprite iconTab;
  std::shared_ptr<QuibUiWindow> window;
  std::string nameTab;
};

/// A tab button of a navigation. One tab is selected in the whole application at a time, so
/// selecting a tab of one navigation unselects the selected tab of another.
class QuibTabUI : public eng::Component {
 public:
  enum class StateTab { Disabled = 0, Enabled = 1, Selected = 2, UnSelected = 3 };

  /// Shows the page's icon and name; a page without a window gets a disabled tab.
  void InitTab(const QuibTab& tab, QuibTabBarNavigation& navigation, int id);
  StateTab CurrentStateTab() const { return stateTab; }
  /// Stores the state and shows it; a value outside the enumeration throws `std::out_of_range`.
  void CurrentStateTab(StateTab state);
  /// Makes this tab the selected one, unless it is disabled.
  void SetStateTab();
  /// Content binds it to the tab's button; a disabled tab ignores it.
  void Click();
  /// The selected tab of the application, or null.
  static QuibTabUI* SelectedTab();

  StateTab stateTab = StateTab::Disabled;
  eng::Ref<eng::ui::Image> iconsTab;
  eng::Ref<eng::ui::Label> nameTab;
  eng::Ref<eng::Animator> animator;
  int selectionID = 0;
  eng::Ref<QuibTabBarNavigation> quibTabBarNavigation;
};

/// A strip of full-screen pages with a tab bar. Each page may hold a framework window; on its
/// first frame the navigation builds the pages side by side and one tab per page. A finger
/// drag moves the strip and selects the windowed page nearest to it; when the drag ends the
/// strip glides to the selected page, and the marker under the tab bar glides to its tab.
/// The window manager must have built its canvas first: its size is the page size.
class QuibTabBarNavigation : public eng::Component {
 public:
  static constexpr std::string_view SystemName = "QuibTabBarNavigation";

  void OnStart() override;
  void OnFrame() override { HandleScrolling(); }
  void OnFixedStep() override;

  void InitWindows();
  void InitTabBar();
  int SelectedPageId() const { return selectedPageId; }
  /// Selects the page and its tab; an id outside the pages is refused with an error line.
  void SelectedPageId(int id);
  /// Content binds it to buttons that open a page.
  void SetActiveWindow(int id) { SelectedPageId(id); }
  void HandleScrolling();
  /// The pointer's horizontal movement of this frame; 0, ending the drag, over a tagged object.
  float AxisX();
  /// Whether the topmost interface object under the position carries the tag `tagCast`.
  bool PointerRaycast(eng::Vec2 screen) const;

  // Set by content.
  int currentIdPage = 1;
  std::vector<QuibTab> page;
  eng::Ref<eng::ui::RectTransform> content;
  float speedScroll = 10;
  float sensScroll = 5;
  eng::Ref<eng::ui::RectTransform> contentTabBar;
  eng::Ref<eng::ui::RectTransform> slider;
  std::string tagCast;
  std::shared_ptr<eng::Template> pagePrefab;
  std::shared_ptr<eng::Template> tabPrefab;

  // Run-time state.
  int selectedPageId = 0;
  bool isScroll = false;
  float velocity = 0;
  eng::Vec2 contentVector{0, 0};
  std::vector<eng::Vec2> contentsPage;
  std::vector<eng::Ref<QuibTabUI>> allTab;
  std::vector<eng::Ref<eng::ui::RectTransform>> tabSpawn;
  eng::Vec2 mainCanvas{0, 0};  // the size of the window manager's canvas

 private:
  bool HasPage(int id) const { return id >= 0 && static_cast<std::size_t>(id) < page.size(); }
};

/// A simple tab bar: of its tabs exactly one is shown open.
struct QuibTabBar {
  struct Tab {
    /// Shows the sprite on the button and the tab's content.
    void EnabledTab(const eng::ui::Sprite& sprite);
    /// Shows the sprite on the button and hides the tab's content.
    void DisableTab(const eng::ui::Sprite& sprite);

    eng::Ref<eng::ui::Image> button;
    eng::Ref<eng::SceneObject> activationObject;
  };

  /// Opens the tab of that index and closes the others; an index outside closes them all.
  void OpenTab(int id);

  eng::ui::Sprite enabledTab;
  eng::ui::Sprite disableTab;
  std::vector<Tab> tabs;
};

}  // namespace core
