#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/quib_singleton.h"
#include "core/ui/quib_ui_window.h"
#include "engine/ui/text/font_library.h"

namespace core {

/// The window manager's settings asset, "QuibUiManagerSettings" among the resources: the canvas
/// the windows are built under, the groups in search order, and the interface font.
class QuibUiManagerSettings : public eng::DataAsset {
 public:
  void OpenReview();
  void ResultReview(int rating);

  std::shared_ptr<eng::Template> mainCanvas;
  std::shared_ptr<QuibUiWindowGroupList> windowGroups = std::make_shared<QuibUiWindowGroupList>();
  eng::ui::Typeface fontAsset = eng::ui::Typeface::Text;
};

/// Builds every configured window once, hidden, at the end of start-up, and shows them in
/// named groups: opening one closes the others and joins the open history, and the back step
/// reopens the entry before the last.
class QuibUiManager : public QuibSingleton<QuibUiManager> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.QuibUiManager";
  static constexpr std::string_view SystemName = "QuibUiManager";

  void OnStart() override;
  void InitWindows();
  /// Opens the first configured group of that name; an error line when there is none.
  void InitWindowFindByName(const std::string& name);
  void OpenLastWindow();
  void CloseAllGroup();
  bool AwaitInitAllWindow() const { return isInitAllWindow; }
  /// The first element of that name with a component T in the built windows, or null.
  template <typename T>
  T* GetUiElement(const std::string& name) const {
    for (auto& group : *windows) {
      for (auto& window : group->windows) {
        for (auto& element : window->ListQuibUiElements()) {
          if (!element) continue;
          if (T* found = element->template IsType<T>(name)) return found;
        }
      }
    }
    return nullptr;
  }
  /// Appends one action to the loader's first-priority list that makes the manager under the root.
  static void RegisterAtStartup();

  /// Empty until the start handler takes the settings asset's own list.
  std::shared_ptr<QuibUiWindowGroupList> windows = std::make_shared<QuibUiWindowGroupList>();
  std::shared_ptr<QuibUiManagerSettings> settings;
  eng::Ref<eng::SceneObject> mainCanvas;
  std::vector<eng::Ref<QuibUiWindowGroup>> openWindowGroups;
  bool isInitAllWindow = false;
};

}  // namespace core
