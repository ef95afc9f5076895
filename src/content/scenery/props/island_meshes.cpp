/*
 * Makes the islands, rock clusters and starfish, cached in Shared under keys that hold the values
 * shaping them. An island is a patch wrapped round an outline: each outline point gives a column,
 * and kProfile moves it out or in and sets its height, ring by ring, from a foot under water to a
 * closed top. Rocks and starfish are put together from small solids. The scenery sets islands and
 * rocks at sea level, so y = 0 is their waterline.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shapes.h"
#include "content/models/shared.h"
#include "content/scenery/props/props.h"
#include "engine/render/resources/mesh_builder.h"

namespace content::props {
namespace {

using eng::Vec2;
using eng::Vec3;

/// A ring of the mound, from its underwater foot to its top: how far it lies outside the waterline
/// (in corner radii, negative inside) and its height (in the mound's heights, except the first two,
/// which are in units below the water).
struct Ring {
  // Multiplied by the corner radius: at a radius of 2.3, 0.3 means 0.69 outside the waterline.
  float outside;
  float height;
};
// Order matters: neighbouring rings are joined, the first two are read as depths, and the last
// must stay at -1 for the mound to close.
constexpr Ring kProfile[] = {{0.3f, -0.9f},   {0.06f, -0.08f}, {-0.04f, 0.16f}, {-0.18f, 0.5f},
                             {-0.42f, 0.84f}, {-0.7f, 0.97f},  {-1.0f, 1.0f}};
constexpr int kRings = static_cast<int>(std::size(kProfile));

// The foot stays at -0.9 however low the island is, while ring 3 of an island 0.75 high lies at
// 0.375.
float RingHeight(int ring, float height) { return ring < 2 ? kProfile[ring].height : kProfile[ring].height * height; }

}  // namespace

std::shared_ptr<eng::Mesh> Island(const Vec2& halfSize, float height, unsigned seed, int perCorner) {
  // `perCorner` belongs in the key because the scenery asks for the same island again, coarser,
  // for its shadow.
  const std::string key = "content.mesh.island." + std::to_string(halfSize.x) + "x" + std::to_string(halfSize.y) + "." +
                          std::to_string(height) + "." + std::to_string(seed) + "/" + std::to_string(perCorner);
  return Shared<eng::Mesh>(key, [&] {
    const float corner = std::min(halfSize.x, halfSize.y);
    const std::vector<shapes::OutlinePoint> outline = shapes::RoundedOutline(halfSize, corner, perCorner);
    const int columns = static_cast<int>(outline.size());
    auto mesh = std::make_shared<eng::Mesh>();
    eng::MeshBuilder::AddPatch(*mesh, columns, kRings - 1, [&](float u, float v) {
      // Rounding turns the fraction back into a column number, and the remainder sends u = 1 to
      // point 0, which closes the loop.
      const auto index = static_cast<std::size_t>(std::lround(u * static_cast<float>(columns))) % outline.size();
      const int ring = static_cast<int>(std::lround(v * (kRings - 1)));
      const shapes::OutlinePoint& point = outline[index];
      // The shore wobbles a little; the top does not, so that it stays closed.
      const float wobble = ring < kRings - 1 ? 0.08f * shapes::Hash({point.position.x, 0, point.position.y}, seed) : 0;
      // The wobble depends on the point and not on the ring, so the rings of a column below the
      // top shift together and keep their spacing, and both ends of the seam agree.
      const Vec2 at = point.position + point.outward * ((kProfile[ring].outside + wobble) * corner);
      const float y = RingHeight(ring, height);
      const eng::Color color = ring <= 2 ? palette::kWetSand : palette::kSand;
      return eng::Vertex{{at.x, y, at.y}, {point.outward.x, 0.5f, point.outward.y}, {u, v}, color};
    });
    mesh->RecalculateNormals();
    mesh->Changed();
    mesh->name = "Island";
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> RockCluster(int variant) {
  // Remainders keep their sign in C++: -1 % 3 is -1, and adding 3 before the second remainder
  // gives 2. Any int thus picks one of the three clusters.
  const int index = ((variant % 3) + 3) % 3;
  return Shared<eng::Mesh>("content.mesh.rocks." + std::to_string(index), [&] {
    struct Stone {
      Vec3 at;
      Vec3 size;
      float yaw;
    };
    const std::vector<Stone> clusters[] = {
        {{{0, -0.6f, 0}, {1.8f, 2.2f, 1.6f}, 0},
         {{0.95f, -0.6f, 0.4f}, {1.1f, 1.3f, 1.0f}, 40},
         {{-0.8f, -0.6f, -0.5f}, {0.9f, 1.0f, 0.9f}, 70}},
        {{{0, -0.6f, 0}, {2.2f, 1.7f, 1.7f}, 15}, {{-1.0f, -0.6f, 0.6f}, {0.9f, 1.4f, 0.9f}, 80}},
        {{{0, -0.6f, 0}, {1.3f, 2.0f, 1.3f}, 30},
         {{0.9f, -0.6f, -0.3f}, {1.0f, 1.1f, 1.1f}, 0},
         {{-0.7f, -0.6f, 0.7f}, {0.8f, 0.9f, 0.8f}, 50},
         {{0.3f, -0.6f, 1.0f}, {0.6f, 0.7f, 0.6f}, 10}},
    };
    auto mesh = std::make_shared<eng::Mesh>();
    // Clusters start at 3, 14 and 25, far enough apart that no two stones share a seed.
    unsigned seed = 11u * static_cast<unsigned>(index) + 3u;
    for (const Stone& stone : clusters[index]) {
      // Seeds rise by one per stone, so the two greys alternate within a cluster.
      const eng::Color color = seed % 2 ? palette::kStone : palette::kStoneDark;
      mesh->Append(*shapes::Rock(stone.size, seed++, color), At(stone.at, eng::Euler(0, stone.yaw, 0)));
    }
    mesh->name = "RockCluster";
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> Starfish() {
  return Shared<eng::Mesh>("content.mesh.starfish", [] {
    const eng::Color& coral = palette::kCoral;
    auto mesh = std::make_shared<eng::Mesh>();
    auto arm = eng::MeshBuilder::Capsule(0.1f, 0.5f, 8, coral);
    for (int i = 0; i < 5; ++i) {
      const float yaw = 72.0f * static_cast<float>(i);
      // The right-hand turn acts first: it lays the arm along z, then yaw swings it into place.
      // The arm's own z ends up vertical, which is why the 0.55 scale on z flattens it.
      const eng::Quat lie = eng::Euler(0, yaw, 0) * eng::Euler(90, 0, 0);
      mesh->Append(*arm, At(eng::Euler(0, yaw, 0) * Vec3(0, 0.05f, 0.2f), lie, {1, 1, 0.55f}));
    }
    mesh->Append(*eng::MeshBuilder::Sphere(0.14f, 10, 6, coral), At({0, 0.05f, 0}, {1, 0, 0, 0}, {1, 0.5f, 1}));
    mesh->name = "Starfish";
    return mesh;
  });
}

}  // namespace content::props
