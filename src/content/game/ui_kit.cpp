/*
 * Composes the game's own widgets from the shared kit's panels, elements and texts. Each function
 * attaches its objects to the given parent and returns the part a caller goes on to change, which
 * is not always the outermost one: `Bar` gives the fill and `GoldPill` the count.
 */
#include "content/game/ui_kit.h"

#include "content/models/icons/icon_textures.h"
#include "content/ux/ux_icons.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui.h"

namespace content::ui {

eng::ui::Image& Bar(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                    eng::Color track, eng::Color color) {
  auto& back = Panel(parent, name, anchor, position, size, track, size.y / 2);
  // The fill is a direct child of the track, and `RankRow` relies on that to reach the track
  // through the fill's parent.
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

// Place, size and texture are read once, so the picture needs them set before this call. Only
// `anchorMin` is copied, which suits pictures anchored to a single point.
eng::ui::Image& DropShadow(eng::ui::Image& picture, eng::Color color, Vec2 offset) {
  auto* rect = picture.GetComponent<eng::ui::RectTransform>();
  auto& shadow = Picture(*picture.transform().parent(), picture.object().name() + "Shadow", rect->anchorMin,
                         rect->anchoredPosition + offset, rect->sizeDelta, picture.sprite.texture, color);
  // The new shadow is last among its siblings; taking the picture's index, say 3, moves the
  // picture to 4, so the shadow is drawn first.
  shadow.transform().SetSiblingIndex(picture.transform().siblingIndex());
  return shadow;
}

eng::ui::Button& CloseButton(eng::Transform& parent, Vec2 anchor, Vec2 position, float diameter) {
  auto& object = Element("Close", parent, anchor, position, {diameter, diameter});
  auto& disc = object.AddComponent<eng::ui::Image>();
  disc.color = eng::Rgb(0xf0445a);
  disc.cornerRadius = diameter / 2;
  disc.outlineWidth = 4;
  disc.outlineColor = palette::kWhite;
  disc.shadow = {eng::WithAlpha(palette::kInk, 0.3f), {0, -4}, 6};
  // At a diameter of 56 the cross is 30.8 wide.
  const float cross = diameter * 0.55f;
  Picture(object.transform(), "Cross", {0.5f, 0.5f}, {0, 0}, {cross, cross}, UxIconTexture(UxIcon::Cross));
  return object.AddComponent<eng::ui::Button>();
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
