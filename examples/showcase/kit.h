#pragma once

#include <string>

#include "core/ui/kit/palette.h"
#include "core/ui/kit/widgets.h"
#include "engine/math/math.h"
#include "engine/render/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"

/// The showcase's look: the framework's house palette and widgets, and a few of its own. Every
/// widget is placed on `anchor` of its parent, `at` from it, `size` large, in canvas units of the
/// 540 x 960 reference screen.
namespace showcase::kit {

using eng::Vec2;

// The house widgets.
using core::kit::ChunkyButton;
using core::kit::Element;
using core::kit::Panel;
using core::kit::Text;

namespace colors {
using namespace core::palette;
inline const eng::Color kMist = eng::Rgb(0xe9eef7);  // light tracks and wells inside panels
}  // namespace colors

/// Names of glyphs of the icon font.
namespace glyphs {
inline constexpr const char* kSettings = "settings";
inline constexpr const char* kGift = "gift";
inline constexpr const char* kSword = "sword";
inline constexpr const char* kCube = "cube";
inline constexpr const char* kStar = "star";
inline constexpr const char* kClose = "close";
inline constexpr const char* kCheck = "check";
inline constexpr const char* kLock = "lock";
inline constexpr const char* kChest = "package-variant";
inline constexpr const char* kCoin = "coin";
}  // namespace glyphs

/// The text that draws the named glyph in the icon font; empty without an interface.
std::string Icon(const char* name);

/// The light sea darkening toward the bottom in two broad swells, reaching `overhang` past
/// every edge of its parent.
void Sea(eng::Transform& parent, float overhang = 0);

/// The named glyph of the icon font, `size` square.
eng::ui::Label& Glyph(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, float size,
                      const char* glyph, eng::Color color);

/// The outlined title of a page near the top of the screen.
eng::ui::Label& PageTitle(eng::Transform& page, const std::string& title);

}  // namespace showcase::kit
