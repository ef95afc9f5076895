#include "content/game/ui_kit.h"

#include "content/models/icons/icon_textures.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui.h"

namespace content::ui {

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
    label.shadow = {palette::kInk, {0, -outline * 0.8f}};
  }
  return label;
}

eng::ui::Button& ChunkyButton(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                              const std::string& word, eng::Color color, float fontSize) {
  auto& object = Element(name, parent, anchor, position, size);
  auto& body = object.AddComponent<eng::ui::Image>();
  body.color = color;
  body.cornerRadius = size.y * 0.3f;
  body.shadow = {color * eng::Color(0.72f, 0.72f, 0.72f, 1), {0, -8}, 0};
  Panel(object.transform(), "Shine", {0.5f, 1}, {0, -8}, {size.x - 24, size.y * 0.32f},
        eng::WithAlpha(palette::kWhite, 0.28f), size.y * 0.16f);
  Text(object.transform(), "Word", {0.5f, 0.5f}, {0, 0}, {size.x - 20, size.y - 8}, word, fontSize, palette::kWhite, 4);
  return object.AddComponent<eng::ui::Button>();
}

eng::ui::Image& Bar(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                    eng::Color track, eng::Color color) {
  auto& back = Panel(parent, name, anchor, position, size, track, size.y / 2);
  auto& fill = Panel(back.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, size, color, size.y / 2);
  fill.fillMethod = eng::ui::FillMethod::Horizontal;
  fill.SetFillAmount(0);
  return fill;
}

eng::ui::Image& Picture(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                        const std::shared_ptr<eng::Texture>& texture, eng::Color color) {
  auto& image = Panel(parent, name, anchor, position, size, color, 0);
  image.sprite = {texture};
  return image;
}

eng::ui::Image& DropShadow(eng::ui::Image& picture, eng::Color color, Vec2 offset) {
  auto* rect = picture.GetComponent<eng::ui::RectTransform>();
  auto& shadow = Picture(*picture.transform().parent(), picture.object().name() + "Shadow", rect->anchorMin,
                         rect->anchoredPosition + offset, rect->sizeDelta, picture.sprite.texture, color);
  shadow.transform().SetSiblingIndex(picture.transform().siblingIndex());
  return shadow;
}

eng::ui::Label& Glyph(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      const std::string& icon, float fontSize, eng::Color color) {
  auto& label = Text(parent, name, anchor, position, size, "", fontSize, color);
  label.typeface = eng::ui::Typeface::Icons;
  label.richText = false;
  if (auto* interface = eng::engine().Find<eng::Ui>()) label.SetText(interface->fonts().IconText(icon));
  return label;
}

eng::ui::Label& GoldPill(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position) {
  auto& pill = Panel(parent, name, anchor, position, {150, 50}, eng::WithAlpha(palette::kInk, 0.85f), 25);
  Picture(pill.transform(), "Coin", {0, 0.5f}, {9, 0}, {34, 34}, IconTexture(Icon::Coin));
  auto& count = Text(pill.transform(), "Count", {0, 0.5f}, {50, 0}, {90, 40}, "0", 26);
  // The count reads from the coin rightwards.
  count.align = eng::ui::HAlign::Left;
  return count;
}

}  // namespace content::ui
