#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/color.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/selectable.h"

namespace eng::ui {

/// A choice among options: its caption shows the chosen one, a click opens a list of all of
/// them over the rest of the canvas (below the dropdown, or above it when there is no room),
/// and choosing one closes the list and raises `valueChanged`. A press outside the list
/// closes it unchanged.
class Dropdown : public Selectable, public PointerClickHandler {
 public:
  struct ListStyle {
    float itemHeight = 56;
    float fontSize = 24;
    float padding = 8;
    float cornerRadius = 18;
    Color background{1, 1, 1, 1};
    Color chosen{0.184f, 0.549f, 1, 0.18f};
    Color text{0.114f, 0.145f, 0.322f, 1};
    Color shadow{0.114f, 0.145f, 0.322f, 0.25f};
  };

  std::vector<std::string> options;
  Ref<Label> caption;
  ListStyle style;
  Event<int> valueChanged;

  int value() const { return value_; }
  /// Chooses an option (clamped to the list) and shows it; raises `valueChanged` when it
  /// changed and `notify` is set.
  void SetValue(int value, bool notify = true);
  bool isOpen() const { return static_cast<bool>(list_); }
  void Open();
  void Close();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerData& pointer) override;

 private:
  void ShowCaption();
  void AddItem(Transform& list, int index, float top);

  int value_ = 0;
  Ref<SceneObject> blocker_;
  Ref<SceneObject> list_;
};

}  // namespace eng::ui
