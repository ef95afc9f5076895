#pragma once

#include <string>

#include "core/ui/kit/palette.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"

/// The house widgets, built from the engine's interface pieces: rounded panels, outlined
/// Manrope text and chunky buttons. Sizes are canvas units of the 540 x 960 reference screen.
namespace core::kit {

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

/// A glyph of the icon font by its name ("hand-pointing-right"), `fontSize` tall.
eng::ui::Label& Glyph(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      const std::string& icon, float fontSize, eng::Color color = palette::kWhite);

}  // namespace core::kit
