#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/render/resources/mesh.h"

namespace content::props {

/// Meshes of the things around the board, coloured in their vertices for the toy material and
/// shared by every copy. Each stands on its origin: floating and island things at their waterline,
/// the rest at their foot. Parts below the waterline reach down about a unit and stay hidden by
/// the sea.

/// A palm: a ringed, leaning trunk, a crown of seven drooping fronds and coconuts. Variants 0 to 2
/// differ in height (3.3 to 4.4) and lean.
std::shared_ptr<eng::Mesh> PalmTree(int variant);

/// A sand mound with a wet rim at the waterline, rising `height` above it; its waterline follows a
/// rounded rectangle of `halfSize` (x, z) whose corners are as round as they can be (a disc when
/// both halves match, a long sandbar otherwise). `seed` gives the shore its small wobble;
/// `perCorner` steps round each quarter of the waterline.
std::shared_ptr<eng::Mesh> Island(const eng::Vec2& halfSize, float height, unsigned seed, int perCorner = 6);

/// Two to four faceted stones huddled together, about 2.5 across and 1.6 above the water.
std::shared_ptr<eng::Mesh> RockCluster(int variant);

/// A red and white striped lighthouse with a gallery, a glass lamp room and a red cap, 5.9 tall.
/// The lamp's glass is apart (`LighthouseLamp`), to shine without the light.
std::shared_ptr<eng::Mesh> Lighthouse();
std::shared_ptr<eng::Mesh> LighthouseLamp();
/// Height of the lamp's middle above the lighthouse's foot.
inline constexpr float kLampHeight = 4.74f;

/// A little hut on stilts with a straw roof, a door and a window, 3.4 tall, its door toward -z.
std::shared_ptr<eng::Mesh> BeachHut();

/// A floating buoy in `color` and white, with a small light on top, 1.9 tall above the water.
std::shared_ptr<eng::Mesh> Buoy(const eng::Color& color);

/// A small sailing boat pointing along +z, 3.2 long, its sails striped in `color`, 4 tall.
std::shared_ptr<eng::Mesh> Sailboat(const eng::Color& color);

/// A beach umbrella with a canopy of eight panels, alternately `color` and white, 2.3 tall.
std::shared_ptr<eng::Mesh> BeachUmbrella(const eng::Color& color);

/// A flat five-armed starfish, 0.9 across, to lie on the sand.
std::shared_ptr<eng::Mesh> Starfish();

}  // namespace content::props
