#pragma once

#include <memory>
#include <string>

#include "content/palette.h"
#include "engine/math/math.h"
#include "engine/render/resources/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"

namespace content::ui {

using eng::Vec2;

/// An element placed on `anchor` of its parent, `position` from it, `size` large.
eng::SceneObject& Element(const std::string& name, eng::Transform& parent, Vec2 anchor, Vec2 position, Vec2 size);

/// A rounded panel that lets touches through, with a soft shadow when `shadow` is set.
eng::ui::Image& Panel(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      eng::Color color, float radius, bool shadow = false);

/// Manrope ExtraBold in `color`; an outline in ink when `outline` is above 0.
eng::ui::Label& Text(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                     const std::string& text, float fontSize, eng::Color color = palette::kWhite, float outline = 0);

/// A chunky button in `color` with a darker lip below, a light band on top and an outlined word.
eng::ui::Button& ChunkyButton(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                              const std::string& word, eng::Color color, float fontSize = 44);

/// A horizontal bar: a light track and a fill in `color` that grows from the left.
eng::ui::Image& Bar(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                    eng::Color track, eng::Color color);

/// A picture of `texture`, tinted by `color`.
eng::ui::Image& Picture(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                        const std::shared_ptr<eng::Texture>& texture, eng::Color color = palette::kWhite);

/// A copy of `picture`'s shape in `color`, `offset` away and drawn just before it, as a shadow
/// that follows the picture's outline.
eng::ui::Image& DropShadow(eng::ui::Image& picture, eng::Color color, Vec2 offset);

/// A glyph of the icon font by its name ("hand-pointing-right"), `fontSize` tall.
eng::ui::Label& Glyph(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      const std::string& icon, float fontSize, eng::Color color = palette::kWhite);

/// A dark pill with a gold coin and a count; returns the count.
eng::ui::Label& GoldPill(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position);

}  // namespace content::ui
