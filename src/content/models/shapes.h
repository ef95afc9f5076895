#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/resources/mesh.h"

namespace content::shapes {

/// A palm frond from the origin along +x: it rises, arches over and droops, widest in the middle,
/// folded along its spine, and shows both faces (only the upper one unless `twoSided`).
std::shared_ptr<eng::Mesh> Frond(float length, float width, float arch, const eng::Color& base, const eng::Color& tip,
                                 bool twoSided = true);

/// A block whose top and upright edges and corners are cut by flat bevels of `bevel`, shaded
/// smooth across them so that they read as rounded, and open at the bottom, where it stands on
/// something: 30 triangles, for things drawn by the hundred. Its shadow is drawn with its top alone.
std::shared_ptr<eng::Mesh> BevelBlock(const eng::Vec3& size, float bevel, const eng::Color& color = eng::Color(1));

/// A coiled wire of `turns` turns around the y axis, from y = 0 up to `height`.
std::shared_ptr<eng::Mesh> Helix(float radius, float tube, float turns, float height, int segmentsPerTurn = 14,
                                 int sides = 6);

/// A point of a flat outline in the xz plane (x, z), with the direction that points out of it.
struct OutlinePoint {
  eng::Vec2 position;
  eng::Vec2 outward;
};

/// A rounded rectangle's outline counter-clockwise seen from above: four quarter arcs of
/// `perCorner` steps, the straight sides joining their ends.
std::vector<OutlinePoint> RoundedOutline(const eng::Vec2& halfSize, float cornerRadius, int perCorner = 8);

/// Appends a flat band facing up that follows a rounded rectangle's outline (a circle when the
/// corner radius is half the size), from `inner` to `outer` beyond the outline at height `y`.
/// `colorAt` colours it across, from 0 at the inner edge to 1 at the outer one.
void AddOutlineBand(eng::Mesh& mesh, const eng::Vec2& halfSize, float cornerRadius, float inner, float outer, float y,
                    int rows, const std::function<eng::Color(float across)>& colorAt);

/// A lumpy low-poly stone of about `size`, flat-faced, its flat bottom at y = 0. The same seed
/// gives the same stone.
std::shared_ptr<eng::Mesh> Rock(const eng::Vec3& size, unsigned seed, const eng::Color& color);

/// A flat triangle seen from both sides, in one colour.
void AddTwoSidedTriangle(eng::Mesh& mesh, const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& c,
                         const eng::Color& color);

/// A repeatable value in [-1, 1] for a point and a seed.
float Hash(const eng::Vec3& point, unsigned seed);

/// Gives every triangle its own corners and its face's normal, for the faceted low-poly look.
void Facet(eng::Mesh& mesh);

/// Multiplies vertex colours by `shade` from the bottom of the mesh (0) to its top (1), so that
/// tall things darken toward their foot.
void ShadeByHeight(eng::Mesh& mesh, float bottomShade, float topShade);

}  // namespace content::shapes
