/*
 * Builds the interface pieces that the core screens are made of, each as a new child of the given
 * parent. Element creates and places the bare object, and Panel and Text add one component to it
 * and style it. ChunkyButton and Glyph are composed from those, so a change to Panel or Text also
 * shows in them. The returned reference lets the caller adjust the piece further.
 */
#include "core/ui/kit/widgets.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui.h"

namespace core::kit {

eng::SceneObject& Element(const std::string& name, eng::Transform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& object = eng::ui::CreateElement(name, &parent);
  object.GetComponent<eng::ui::RectTransform>()->Place(anchor, position, size);
  return object;
}

eng::ui::Image& Panel(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      eng::Color color, float radius, bool shadow) {
  auto& image = Element(name, parent, anchor, position, size).AddComponent<eng::ui::Image>();
  image.color = color;
  image.cornerRadius = radius;
  // An image that took touches would cover whatever lies beneath it, such as the button body under
  // its shine.
  image.raycastTarget = false;
  if (shadow) image.shadow = {eng::WithAlpha(palette::kInk, 0.25f), {0, -8}, 14};
  return image;
}

eng::ui::Label& Text(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                     const std::string& text, float fontSize, eng::Color color, float outline) {
  auto& label = Element(name, parent, anchor, position, size).AddComponent<eng::ui::Label>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.color = color;
  label.shrinkToFit = true;
  label.raycastTarget = false;
  if (outline > 0) {
    label.outlineWidth = outline;
    label.outlineColor = palette::kInk;
    // The drop grows with the outline: an outline of 4 puts the shadow 3.2 units lower.
    label.shadow = {palette::kInk, {0, -outline * 0.8f}};
  }
  return label;
}

eng::ui::Button& ChunkyButton(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                              const std::string& word, eng::Color color, float fontSize) {
  auto& object = Element(name, parent, anchor, position, size);
  auto& body = object.AddComponent<eng::ui::Image>();
  body.color = color;
  // Radii follow the height, so the shape keeps its look at other sizes: a height of 100 gives
  // corners of 30 and a shine 32 high with corners of 16, half its height.
  body.cornerRadius = size.y * 0.3f;
  body.shadow = {color * eng::Color(0.72f, 0.72f, 0.72f, 1), {0, -8}, 0};
  Panel(object.transform(), "Shine", {0.5f, 1}, {0, -8}, {size.x - 24, size.y * 0.32f},
        eng::WithAlpha(palette::kWhite, 0.28f), size.y * 0.16f);
  Text(object.transform(), "Word", {0.5f, 0.5f}, {0, 0}, {size.x - 20, size.y - 8}, word, fontSize, palette::kWhite, 4);
  return object.AddComponent<eng::ui::Button>();
}

eng::ui::Label& Glyph(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      const std::string& icon, float fontSize, eng::Color color) {
  // Starts empty because the icon's text comes from the font library, and stays empty when there
  // is no interface system to ask.
  auto& label = Text(parent, name, anchor, position, size, "", fontSize, color);
  label.typeface = eng::ui::Typeface::Icons;
  label.richText = false;
  if (auto* interface = eng::engine().Find<eng::Ui>()) label.SetText(interface->fonts().IconText(icon));
  return label;
}

}  // namespace core::kit
