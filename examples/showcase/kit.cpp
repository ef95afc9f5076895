#include "showcase/kit.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace showcase::kit {
namespace {

eng::Color Darker(eng::Color color, float by) { return {color.r * by, color.g * by, color.b * by, color.a}; }

}  // namespace

eng::SceneObject& Place(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size) {
  auto& object = eng::ui::CreateElement(name, &parent);
  object.GetComponent<eng::ui::RectTransform>()->Place(anchor, at, size);
  return object;
}

void Sea(eng::Transform& parent, float overhang) {
  auto& sea = eng::ui::CreateElement("Sea", &parent);
  sea.GetComponent<eng::ui::RectTransform>()->Stretch(-overhang);
  auto& water = sea.AddComponent<eng::ui::Image>();
  water.color = colors::kSeaLight;
  // Swells are huge discs whose tops curve across the lower screen.
  for (auto [name, y, alpha] : {std::tuple{"Swell", -2330.0f, 0.35f}, std::tuple{"DeepSwell", -2530.0f, 0.45f}}) {
    Panel(sea.transform(), name, {0.5f, 0}, {0, y + overhang}, {2700, 2700}, eng::WithAlpha(colors::kSeaDeep, alpha),
          1350);
  }
}

eng::ui::Image& Panel(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                      eng::Color color, float radius, bool lifted) {
  auto& image = Place(parent, name, anchor, at, size).AddComponent<eng::ui::Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = false;
  if (lifted) image.shadow = {eng::WithAlpha(colors::kInk, 0.25f), {0, -8}, 14};
  return image;
}

eng::ui::Label& Words(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                      const std::string& text, float fontSize, eng::Color color, float outline) {
  auto& label = Place(parent, name, anchor, at, size).AddComponent<eng::ui::Label>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.color = color;
  label.shrinkToFit = true;
  label.raycastTarget = false;
  if (outline > 0) {
    label.outlineWidth = outline;
    label.outlineColor = colors::kInk;
    label.shadow = {colors::kInk, {0, -outline * 0.8f}};
  }
  return label;
}

eng::ui::Label& Glyph(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, float size,
                      const char* glyph, eng::Color color) {
  auto& label = Words(parent, name, anchor, at, {size, size}, Icon(glyph), size * 0.9f, color);
  label.typeface = eng::ui::Typeface::Icons;
  label.richText = false;
  return label;
}

std::string Icon(const char* name) {
  auto* ui = eng::engine().Find<eng::Ui>();
  return ui ? ui->fonts().IconText(name) : std::string();
}

eng::ui::Button& Chunky(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                        const std::string& word, eng::Color color, float fontSize) {
  auto& object = Place(parent, name, anchor, at, size);
  auto& body = object.AddComponent<eng::ui::Image>();
  body.color = color;
  body.cornerRadius = size.y * 0.3f;
  body.shadow = {Darker(color, 0.72f), {0, -7}, 0};
  Panel(object.transform(), "Shine", {0.5f, 1}, {0, -7}, {size.x - 22, size.y * 0.3f},
        eng::WithAlpha(colors::kWhite, 0.28f), size.y * 0.15f);
  Words(object.transform(), "Word", {0.5f, 0.5f}, {0, 0}, {size.x - 18, size.y - 8}, word, fontSize, colors::kWhite,
        3.5f);
  return object.AddComponent<eng::ui::Button>();
}

eng::ui::Label& PageTitle(eng::Transform& page, const std::string& title) {
  return Words(page, "Title", {0.5f, 1}, {0, -60}, {480, 80}, title, 52, colors::kWhite, 6);
}

}  // namespace showcase::kit
