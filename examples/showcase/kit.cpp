/*
 * Builds the showcase's own widgets from the house kit: a sea backdrop, square icon glyphs and
 * page titles. The glyph and title helpers forward to the shared kit with sizes fixed here, so a
 * change restyles each caller at once.
 */
#include "showcase/kit.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace showcase::kit {

void Sea(eng::Transform& parent, float overhang) {
  auto& sea = eng::ui::CreateElement("Sea", &parent);
  sea.GetComponent<eng::ui::RectTransform>()->Stretch(-overhang);
  auto& water = sea.AddComponent<eng::ui::Image>();
  water.color = colors::kSeaLight;
  // Swells are huge discs whose tops curve across the lower screen.
  for (auto [name, y, alpha] : {std::tuple{"Swell", -2330.0f, 0.35f}, std::tuple{"DeepSwell", -2530.0f, 0.45f}}) {
    // The sea's bottom edge lies `overhang` below the parent's, so adding it back keeps the swells
    // at one height: with 400, -2330 becomes -1930. A radius of 1350, half of 2700, makes each
    // panel a disc.
    Panel(sea.transform(), name, {0.5f, 0}, {0, y + overhang}, {2700, 2700}, eng::WithAlpha(colors::kSeaDeep, alpha),
          1350);
  }
}

eng::ui::Label& Glyph(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, float size,
                      const char* glyph, eng::Color color) {
  return core::kit::Glyph(parent, name, anchor, at, {size, size}, glyph, size * 0.9f, color);
}

std::string Icon(const char* name) {
  // Without a Ui the result is an empty string, so callers can set it as text unchecked.
  auto* ui = eng::engine().Find<eng::Ui>();
  return ui ? ui->fonts().IconText(name) : std::string();
}

eng::ui::Label& PageTitle(eng::Transform& page, const std::string& title) {
  return Text(page, "Title", {0.5f, 1}, {0, -60}, {480, 80}, title, 52, colors::kWhite, 6);
}

}  // namespace showcase::kit
