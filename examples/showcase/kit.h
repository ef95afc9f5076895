#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/render/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"

/// The showcase's look: the product's palette and a few styled widgets built from the
/// engine's interface pieces. Every widget is placed on `anchor` of its parent, `at` from it,
/// `size` large, in canvas units of the 540 x 960 reference screen.
namespace showcase::kit {

using eng::Vec2;

namespace colors {
inline const eng::Color kPlayer = eng::Rgb(0x2f8cff);
inline const eng::Color kRival = eng::Rgb(0xff5470);
inline const eng::Color kGrass = eng::Rgb(0x86d955);
inline const eng::Color kSand = eng::Rgb(0xf6dfa4);
inline const eng::Color kSeaLight = eng::Rgb(0x58dbe6);
inline const eng::Color kSeaDeep = eng::Rgb(0x149fd0);
inline const eng::Color kInk = eng::Rgb(0x1d2552);
inline const eng::Color kGold = eng::Rgb(0xffc93c);
inline const eng::Color kWhite{1, 1, 1, 1};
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

eng::SceneObject& Place(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size);

/// The light sea darkening toward the bottom in two broad swells, reaching `overhang` past
/// every edge of its parent.
void Sea(eng::Transform& parent, float overhang = 0);

/// A rounded panel; touches pass through it. `lifted` adds a soft shadow below.
eng::ui::Image& Panel(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                      eng::Color color, float radius, bool lifted = false);

/// Manrope ExtraBold; `outline` above 0 outlines it in ink with a hard shadow, as over the sea.
eng::ui::Label& Words(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                      const std::string& text, float fontSize, eng::Color color = colors::kWhite, float outline = 0);

/// The named glyph of the icon font.
eng::ui::Label& Glyph(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, float size,
                      const char* glyph, eng::Color color);

/// A chunky button: a body with a darker lip, a light band on top and an outlined word.
eng::ui::Button& Chunky(eng::Transform& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                        const std::string& word, eng::Color color, float fontSize = 34);

/// The outlined title of a page near the top of the screen.
eng::ui::Label& PageTitle(eng::Transform& page, const std::string& title);

}  // namespace showcase::kit
