#pragma once

#include <memory>
#include <string>

#include "content/palette.h"
#include "core/ui/kit/widgets.h"
#include "engine/math/math.h"
#include "engine/render/resources/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"

namespace content::ui {

using eng::Vec2;

// The house widgets; this kit adds the game's own.
using core::kit::ChunkyButton;
using core::kit::Element;
using core::kit::Glyph;
using core::kit::Panel;
using core::kit::Text;

/// A horizontal bar: a light track and a fill in `color` that grows from the left.
eng::ui::Image& Bar(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                    eng::Color track, eng::Color color);

/// A picture of `texture`, tinted by `color`.
eng::ui::Image& Picture(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                        const std::shared_ptr<eng::Texture>& texture, eng::Color color = palette::kWhite);

/// A copy of `picture`'s shape in `color`, `offset` away and drawn just before it, as a shadow
/// that follows the picture's outline.
eng::ui::Image& DropShadow(eng::ui::Image& picture, eng::Color color, Vec2 offset);

/// A round red close button with a white cross, `diameter` wide.
eng::ui::Button& CloseButton(eng::Transform& parent, Vec2 anchor, Vec2 position, float diameter);

/// A dark pill with a gold coin and a count; returns the count.
eng::ui::Label& GoldPill(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position);

}  // namespace content::ui
