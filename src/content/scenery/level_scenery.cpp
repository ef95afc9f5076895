#include "content/scenery/level_scenery.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/models/buffs/bob.h"
#include "content/models/materials.h"
#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shared.h"
#include "content/scenery/props/props.h"
#include "content/scenery/sea.h"

namespace content {
namespace {

using eng::Vec2;
using eng::Vec3;

/// Islands and shallows beyond this distance across are seen only in wide windows.
constexpr float kBesideTheBoard = 20;

/// Islands, each of its own shape, gathered into one mesh with a coarser one for its shadow, and
/// their shallows into another, so that each draws in one call.
struct Gathered {
  std::shared_ptr<eng::Mesh> islands;
  std::shared_ptr<eng::Mesh> shallows;
};

/// Places props under one root. What stands beside the board and what lies further out to
/// either side are gathered apart, so that a portrait window, which sees only the first, draws
/// nothing of the others: one mesh for both sides would span the view and never be left out.
/// The first build of a theme in an engine gathers them, later ones reuse them.
class Placer {
 public:
  Placer(eng::SceneObject& root, LevelTheme theme) : root_(root) {
    const std::string key = std::string("content.mesh.scenery.") + std::string(LevelThemeName(theme));
    fresh_ = !eng::Engine::Current().resources().Contains(key + ".near.islands");
    for (const char* where : {"near", "left", "right"}) {
      auto islands = Shared<eng::Mesh>(key + "." + where + ".islands", [] { return std::make_shared<eng::Mesh>(); });
      auto shallows = Shared<eng::Mesh>(key + "." + where + ".shallows", [] { return std::make_shared<eng::Mesh>(); });
      if (fresh_) {
        islands->shadowMesh = std::make_shared<eng::Mesh>();
        islands->shadowMesh->name = "IslandsShadow";
        islands->name = "Islands";
        shallows->name = "Shallows";
      }
      groups_.push_back({islands, shallows});
    }
  }
  /// Adds the gathered islands and shallows; call once, after the last prop.
  void Finish() {
    for (const Gathered& group : groups_) {
      if (!group.islands->vertices.empty()) AddPart(root_, "Islands", group.islands, materials::Toy());
      if (group.shallows->vertices.empty()) continue;
      auto& shore = AddPart(root_, "Shallows", group.shallows, FoamMaterial());
      shore.castShadows = false;
      shore.receiveShadows = false;
    }
  }

  /// A prop standing at (x, height, z), turned by `yaw`.
  eng::MeshRenderer& Prop(const char* name, std::shared_ptr<eng::Mesh> mesh, const Vec3& at, float yaw = 0,
                          float scale = 1) {
    auto& part = AddPart(root_, name, std::move(mesh), materials::Toy(), at, eng::Euler(0, yaw, 0));
    part.transform().SetLocalScale(Vec3(scale));
    return part;
  }

  /// An island whose top is `height` above the sea, with shallows around it.
  void Island(const Vec2& at, const Vec2& halfSize, float height, float yaw = 0, unsigned seed = 1) {
    if (fresh_) {
      const eng::Mat4 place = At({at.x, kSeaLevel, at.y}, eng::Euler(0, yaw, 0));
      eng::Mesh& islands = *GroupAt(at).islands;
      islands.Append(*props::Island(halfSize, height, seed), place);
      islands.shadowMesh->Append(*props::Island(halfSize, height, seed, 2), place);
    }
    Shore(at, halfSize, yaw);
  }

  /// Rocks standing in the water, with foam around them.
  void Rocks(const Vec2& at, int variant, float yaw = 0, float scale = 1) {
    Prop("Rocks", props::RockCluster(variant), {at.x, kSeaLevel, at.y}, yaw, scale);
    Shore(at, Vec2(1.3f * scale), yaw, 1.6f);
  }

  /// Something floating that bobs on the swell, with a ring of foam.
  void Floating(const char* name, std::shared_ptr<eng::Mesh> mesh, const Vec2& at, float yaw, const Vec2& halfSize) {
    auto& pivot = AddPivot(root_, name, {at.x, kSeaLevel - 0.05f, at.y}, eng::Euler(0, yaw, 0));
    auto& bob = pivot.AddComponent<Bob>();
    bob.height = 0.14f;
    bob.period = 2.6f;
    bob.spin = 0;
    AddPart(pivot, "Model", std::move(mesh), materials::Toy());
    Shore(at, halfSize, yaw, 1.2f);
  }

  /// Shallows and foam alone, around something placed apart.
  void Shore(const Vec2& at, const Vec2& halfSize, float yaw, float width = 2.2f) {
    if (fresh_) AddShoreline(*GroupAt(at).shallows, at, halfSize, std::min(halfSize.x, halfSize.y), width, yaw);
  }

 private:
  const Gathered& GroupAt(const Vec2& at) const {
    if (std::abs(at.x) <= kBesideTheBoard) return groups_[0];
    return groups_[at.x < 0 ? 1 : 2];
  }

  eng::SceneObject& root_;
  std::vector<Gathered> groups_;
  bool fresh_ = false;
};

/// Height of an island's sand at its middle, where things stand on it.
float OnIsland(float islandHeight) { return kSeaLevel + islandHeight * 0.96f; }

void PalmIslands(Placer& place) {
  // Beside the board's far corners, as in a portrait window.
  place.Island({-13.6f, 9.5f}, {2.3f, 2.3f}, 0.75f, 0, 1);
  place.Prop("Palm", props::PalmTree(0), {-13.8f, OnIsland(0.75f), 9.3f}, 200);
  place.Island({13.8f, 11.5f}, {2.1f, 2.1f}, 0.7f, 0, 2);
  place.Prop("Palm", props::PalmTree(1), {13.9f, OnIsland(0.7f), 11.4f}, -30);
  place.Island({-15.5f, 25}, {3.2f, 2.4f}, 0.9f, 25, 3);
  place.Prop("Palm", props::PalmTree(2), {-16.2f, OnIsland(0.9f), 25.2f}, 120);
  place.Prop("Palm", props::PalmTree(0), {-14.6f, OnIsland(0.9f) - 0.1f, 24.6f}, 10);
  place.Rocks({16.5f, 27}, 2, 30, 0.8f);
  place.Rocks({12.6f, -3.5f}, 1, 60, 0.5f);
  // Beside the player's pedestal and along the top of a portrait window.
  place.Island({-7.2f, -27.4f}, {1.7f, 1.4f}, 0.6f, 20, 16);
  place.Prop("Palm", props::PalmTree(2), {-7.4f, OnIsland(0.6f), -27.4f}, 150);
  place.Rocks({7.4f, -26.8f}, 1, -20, 0.6f);
  place.Island({4, 33}, {3.6f, 2.2f}, 0.8f, -10, 17);
  place.Prop("Palm", props::PalmTree(1), {3, OnIsland(0.8f), 33}, 60);
  place.Prop("Palm", props::PalmTree(0), {5.2f, OnIsland(0.8f) - 0.1f, 33.5f}, 220);
  // Further out, for wide windows.
  place.Island({-31, -8}, {4.2f, 3.4f}, 1.0f, -15, 4);
  place.Prop("Palm", props::PalmTree(1), {-31.5f, OnIsland(1.0f), -7.5f}, 80);
  place.Prop("Palm", props::PalmTree(2), {-30, OnIsland(1.0f) - 0.1f, -9.2f}, 250);
  place.Prop("Palm", props::PalmTree(0), {-32.8f, OnIsland(1.0f) - 0.15f, -9.5f}, 160);
  place.Island({31, 3}, {3.2f, 3.2f}, 0.85f, 0, 5);
  place.Prop("Palm", props::PalmTree(2), {31.2f, OnIsland(0.85f), 3.3f}, -60);
  place.Prop("Palm", props::PalmTree(0), {30, OnIsland(0.85f) - 0.1f, 2.0f}, 30);
  place.Island({-24, -29}, {2.4f, 1.6f}, 0.6f, 35, 6);
  place.Prop("Palm", props::PalmTree(1), {-24, OnIsland(0.6f), -29}, 180);
  place.Rocks({26, -24}, 0, 10);
  place.Rocks({-38, 20}, 1, 40);
  place.Island({40, 26}, {3, 2.2f}, 0.8f, -20, 7);
  place.Prop("Palm", props::PalmTree(1), {40.2f, OnIsland(0.8f), 26.2f}, 0);
}

void LighthouseRocks(Placer& place) {
  place.Rocks({13.6f, 11.2f}, 0, 0, 1.25f);
  place.Island({13.6f, 11.2f}, {1.9f, 1.9f}, 0.45f, 0, 8);
  auto& lighthouse = place.Prop("Lighthouse", props::Lighthouse(), {13.6f, kSeaLevel + 0.6f, 11.6f}, 20, 0.95f);
  // The lamp shines by itself, day or night.
  AddPart(lighthouse.object(), "Lamp", props::LighthouseLamp(), materials::UnlitOpaque(), {0, props::kLampHeight, 0});
  place.Rocks({-13.4f, 8}, 2, 20, 1.1f);
  place.Rocks({-15.5f, 22}, 1, -30, 1.3f);
  place.Rocks({17, 26}, 0, 70, 0.9f);
  place.Rocks({12.4f, -3}, 2, 0, 0.55f);
  place.Rocks({-12.3f, -9}, 1, 10, 0.45f);
  // Beside the player's pedestal and along the top of a portrait window.
  place.Rocks({-7.4f, -27.2f}, 0, 40, 0.8f);
  place.Rocks({7.6f, -27.8f}, 2, 0, 0.6f);
  place.Island({-6, 33}, {3.4f, 2.4f}, 0.7f, 15, 18);
  place.Prop("Hut", props::BeachHut(), {-6.4f, OnIsland(0.7f) - 0.1f, 33.2f}, 10);
  place.Rocks({9, 31}, 1, 0, 1.2f);
  // Further out, for wide windows.
  place.Island({-30, -6}, {3.6f, 2.8f}, 0.8f, 10, 9);
  place.Prop("Hut", props::BeachHut(), {-30.4f, OnIsland(0.8f) - 0.1f, -6.2f}, 20);
  place.Prop("Palm", props::PalmTree(2), {-28, OnIsland(0.8f) - 0.15f, -7.5f}, 300);
  place.Prop("Hut", props::BeachHut(), {31, kSeaLevel - 0.3f, 12}, -25);
  place.Shore({31, 12}, {1.2f, 1.1f}, -25, 1.2f);
  place.Prop("Hut", props::BeachHut(), {34.5f, kSeaLevel - 0.3f, 9}, -40);
  place.Shore({34.5f, 9}, {1.2f, 1.1f}, -40, 1.2f);
  place.Rocks({30, -18}, 2, 45, 1.4f);
  place.Rocks({-27, -30}, 0, -20);
  place.Rocks({-38, 22}, 2, 10, 1.2f);
  place.Floating("Buoy", props::Buoy(palette::kRival), {-11.6f, -27.5f}, 0, {0.6f, 0.6f});
  place.Floating("Buoy", props::Buoy(palette::kRival), {11.6f, -27.5f}, 0, {0.6f, 0.6f});
}

void Sandbars(Placer& place) {
  place.Island({-13.8f, 10}, {3.4f, 1.1f}, 0.35f, 28, 10);
  place.Prop("Starfish", props::Starfish(), {-13.2f, OnIsland(0.35f), 10.2f}, 15);
  place.Prop("Umbrella", props::BeachUmbrella(palette::kGold), {-14.6f, OnIsland(0.35f), 9.6f}, 40);
  place.Island({14.5f, 5}, {2.8f, 0.95f}, 0.3f, -35, 11);
  place.Prop("Starfish", props::Starfish(), {14.9f, OnIsland(0.3f), 4.6f}, 50, 0.8f);
  place.Island({15, 24}, {3.8f, 1.3f}, 0.4f, -10, 12);
  place.Prop("Palm", props::PalmTree(2), {16.2f, OnIsland(0.4f), 24}, 210);
  place.Floating("Boat", props::Sailboat(palette::kRival), {-15.2f, 21}, 110, {0.7f, 1.6f});
  place.Floating("Buoy", props::Buoy(palette::kGold), {-11.8f, -1}, 0, {0.6f, 0.6f});
  place.Floating("Buoy", props::Buoy(palette::kPlayer), {12, 15}, 0, {0.6f, 0.6f});
  place.Floating("Buoy", props::Buoy(palette::kGold), {-11.6f, -27.5f}, 0, {0.6f, 0.6f});
  place.Floating("Buoy", props::Buoy(palette::kGold), {11.6f, -27.5f}, 0, {0.6f, 0.6f});
  // Beside the player's pedestal and along the top of a portrait window.
  place.Floating("Boat", props::Sailboat(palette::kPlayer), {7.2f, -27.6f}, -25, {0.7f, 1.6f});
  place.Island({-7.2f, -27.8f}, {2.6f, 0.9f}, 0.3f, 70, 19);
  place.Prop("Starfish", props::Starfish(), {-7.2f, OnIsland(0.3f), -28.1f}, 30, 0.9f);
  place.Island({2, 33}, {5.2f, 1.4f}, 0.4f, 8, 20);
  place.Prop("Umbrella", props::BeachUmbrella(palette::kRival), {0.5f, OnIsland(0.4f), 33.2f}, 0);
  place.Floating("Buoy", props::Buoy(palette::kRival), {-9, 31}, 0, {0.6f, 0.6f});
  // Further out, for wide windows.
  place.Island({-30, -12}, {5, 1.6f}, 0.45f, 70, 13);
  place.Prop("Starfish", props::Starfish(), {-29.5f, OnIsland(0.45f), -11}, 0);
  place.Prop("Umbrella", props::BeachUmbrella(palette::kPlayer), {-31, OnIsland(0.45f), -13}, 0);
  place.Floating("Boat", props::Sailboat(palette::kPlayer), {29, -6}, 20, {0.7f, 1.6f});
  place.Floating("Boat", props::Sailboat(palette::kGold), {-33, 14}, 250, {0.7f, 1.6f});
  place.Island({32, 18}, {4.2f, 1.4f}, 0.4f, -50, 14);
  place.Island({24, -30}, {3, 1.1f}, 0.35f, 10, 15);
  for (float z : {-20.0f, -8.0f, 4.0f}) {
    place.Floating("Buoy", props::Buoy(palette::kRival), {-22, z}, 0, {0.6f, 0.6f});
    place.Floating("Buoy", props::Buoy(palette::kRival), {22, z}, 0, {0.6f, 0.6f});
  }
}

}  // namespace

std::string_view LevelThemeName(LevelTheme theme) {
  switch (theme) {
    case LevelTheme::PalmIslands: return "PalmIslands";
    case LevelTheme::LighthouseRocks: return "LighthouseRocks";
    case LevelTheme::Sandbars: return "Sandbars";
  }
  return "Unknown";
}

void BuildLevelScenery(eng::SceneObject& root, LevelTheme theme) {
  Placer place(root, theme);
  switch (theme) {
    case LevelTheme::PalmIslands: PalmIslands(place); break;
    case LevelTheme::LighthouseRocks: LighthouseRocks(place); break;
    case LevelTheme::Sandbars: Sandbars(place); break;
  }
  place.Finish();
}

}  // namespace content
