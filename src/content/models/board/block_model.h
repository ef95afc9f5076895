#pragma once

#include <memory>

#include "content/models/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/scene_object.h"

namespace content {

/// A board block's two looks, each on its own child, and the materials the game swaps on them.
/// The root is the block's top centre: a block placed at y = 0 has its top face there and its
/// foot at y = -1. Both looks are one unit tall and 0.94 across, so a step of one unit leaves
/// thin gaps; scale the root for other steps. Every block shares one mesh a look and one material
/// a state, so the whole board draws in a handful of calls.
struct BlockModel {
  /// The plain rounded block, on the child "Block".
  eng::MeshRenderer* plain = nullptr;
  /// The grass look ("Boing"), on the child "Grass": two blocks in five carry a tuft, each given a
  /// quarter turn at random so that neighbours differ.
  eng::MeshRenderer* grass = nullptr;
};

/// The block materials by state. The meshes are white with darker tufts, so each material's
/// colour is the block's colour.
struct BlockMaterials {
  std::shared_ptr<eng::Material> free;
  std::shared_ptr<eng::Material> disabled;
  std::shared_ptr<eng::Material> player;
  std::shared_ptr<eng::Material> rival;

  const std::shared_ptr<eng::Material>& ForSide(Side side) const { return side == Side::Player ? player : rival; }
};

/// Side of a block's footprint and its height.
inline constexpr float kBlockWidth = 0.94f;
inline constexpr float kBlockHeight = 1.0f;

/// The engine's shared block materials.
const BlockMaterials& GetBlockMaterials();

/// Builds both looks under `root`, free and both shown; the game picks one.
BlockModel BuildBlock(eng::SceneObject& root);

}  // namespace content
