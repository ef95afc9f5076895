/*
 * Shows the chosen option in a caption and, on a click, builds a list of rows directly under the
 * root canvas, over a blocker that fills it. A click on a row sets the value and closes the list;
 * a press on the blocker only closes it. Open creates list and blocker together and Close destroys
 * both. They are not children of the dropdown, so disabling it has to close them explicitly.
 */
#include "engine/ui/widgets/dropdown.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {
namespace {

/// A row of an open list; a click on it chooses its option.
class DropdownItem : public Component, public PointerClickHandler {
 public:
  Ref<Dropdown> owner;
  int index = 0;
  void OnPointerClick(const PointerData&) override {
    if (!owner) return;
    // Comes before Close, so valueChanged handlers run while the list is still there. Choosing the
    // current option raises nothing and just closes.
    owner->SetValue(index);
    owner->Close();
  }
};

/// Covers the canvas behind an open list; a press on it closes the list.
class DropdownBlocker : public Component, public PointerDownHandler {
 public:
  Ref<Dropdown> owner;
  void OnPointerDown(const PointerData&) override {
    if (owner) owner->Close();
  }
};

}  // namespace

void Dropdown::SetValue(int value, bool notify) {
  // With three options a value of 7 becomes 2; with none it becomes 0 and the caption is emptied.
  int last = std::max(static_cast<int>(options.size()) - 1, 0);
  value = std::clamp(value, 0, last);
  bool changed = value != value_;
  value_ = value;
  ShowCaption();
  if (changed && notify) valueChanged.Raise(value_);
}

void Dropdown::ShowCaption() {
  // `options` can have shrunk since the value was set.
  if (caption) caption->SetText(value_ < static_cast<int>(options.size()) ? options[value_] : std::string());
}

void Dropdown::OnEnable() { ShowCaption(); }

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::OnPointerClick(const PointerData&) {
  if (IsInteractable() && !isOpen()) Open();
}

void Dropdown::Open() {
  Canvas* canvas = RootCanvasOf(transform());
  if (isOpen() || !canvas || options.empty()) return;
  // The list goes last under the topmost canvas, so it covers everything else.
  Transform& root = canvas->transform();
  SceneObject& blocker = CreateElement("Dropdown Blocker", &root);
  blocker.GetComponent<RectTransform>()->Stretch();
  // Fully clear, but it gives raycasts something to hit.
  blocker.AddComponent<Image>().color = {0, 0, 0, 0};
  blocker.AddComponent<DropdownBlocker>().owner = this;
  blocker_ = &blocker;

  // The list goes under the dropdown, in canvas units.
  Placement toCanvas = canvas->geometry().toScreen;
  // Goes through window pixels because the dropdown may sit under other parents, so its own
  // position is not in the canvas's units.
  Rect screen = GeometryOf(transform()).screenRect();
  Rect own{toCanvas.Inverse(screen.min), toCanvas.Inverse(screen.max)};
  float height = style.itemHeight * static_cast<float>(options.size()) + style.padding * 2;
  // Three rows of 40 with padding 8 make a height of 136, so the dropdown's bottom must be at 144
  // or higher; otherwise the list opens above.
  bool below = own.min.y - height - style.padding >= 0;
  SceneObject& list = CreateElement("Dropdown List", &root);
  auto* rect = list.GetComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = below ? Vec2(0, 1) : Vec2(0, 0);
  rect->anchoredPosition =
      below ? Vec2(own.min.x, own.min.y - style.padding) : Vec2(own.min.x, own.max.y + style.padding);
  rect->sizeDelta = {own.width(), height};
  auto& panel = list.AddComponent<Image>();
  panel.color = style.background;
  panel.cornerRadius = style.cornerRadius;
  panel.shadow = {style.shadow, {0, -6}, 12};
  list_ = &list;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    AddItem(list.transform(), i, style.padding + style.itemHeight * static_cast<float>(i));
  }
}

void Dropdown::AddItem(Transform& list, int index, float top) {
  SceneObject& item = CreateElement(options[index], &list);
  auto* rect = item.GetComponent<RectTransform>();
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  // y grows upwards, so rows further down are more negative: the third, with rows of 40 and
  // padding 8, sits at -88.
  rect->anchoredPosition = {0, -top};
  rect->sizeDelta = {-style.padding * 2, style.itemHeight};
  auto& back = item.AddComponent<Image>();
  back.color = index == value_ ? style.chosen : Color(0, 0, 0, 0);
  back.cornerRadius = style.cornerRadius - style.padding * 0.5f;
  auto& clicker = item.AddComponent<DropdownItem>();
  clicker.owner = this;
  clicker.index = index;
  SceneObject& text = CreateElement("Text", &item.transform());
  text.GetComponent<RectTransform>()->Stretch(style.padding);
  auto& label = text.AddComponent<Label>();
  label.SetText(options[index]);
  label.fontSize = style.fontSize;
  label.color = style.text;
  label.align = HAlign::Left;
  label.shrinkToFit = true;
  // Option texts show as written, even where they contain tags.
  label.richText = false;
}

void Dropdown::Close() {
  if (blocker_) engine().Destroy(*blocker_);
  if (list_) engine().Destroy(*list_);
  // Clearing both makes a second Close do nothing, as when the dropdown is disabled after a
  // choice.
  blocker_ = nullptr;
  list_ = nullptr;
}

}  // namespace eng::ui
