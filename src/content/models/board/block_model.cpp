#include "content/models/board/block_model.h"

#include "content/models/parts.h"
#include "content/models/shapes.h"
#include "content/models/shared.h"
#include "engine/engine.h"
#include "engine/math/random.h"

namespace content {
namespace {

const eng::Vec3 kBlockSize{kBlockWidth, kBlockHeight, kBlockWidth};
// A bevel that catches the light along every edge; flat cuts keep the board cheap.
constexpr float kBevel = 0.1f;
// Two blocks in five have a tuft.
constexpr int kTuftChoices = 20;
constexpr int kTuftedChoices = 8;

std::shared_ptr<eng::Mesh> PlainMesh() {
  return Shared<eng::Mesh>("content.mesh.block", [] {
    auto mesh = shapes::BevelBlock(kBlockSize, kBevel);
    mesh->name = "Block";
    return mesh;
  });
}

/// Three short blades fanning out from one foot on the block's top, each a flat triangle a shade
/// darker than the block, seen from both sides. Lit like the top they grow from, so that from
/// above they read as grass, not specks; with one normal for both faces, a blade's two sides
/// share their three corners.
void AddTuft(eng::Mesh& mesh, const eng::Vec3& at, float scale) {
  static const eng::Color kTuftShade{0.7f, 0.7f, 0.7f, 1};
  const float leans[] = {-38, 0, 34};
  const float heights[] = {0.17f, 0.25f, 0.19f};
  const float turns[] = {20, -10, 35};
  for (int i = 0; i < 3; ++i) {
    const eng::Quat turn = eng::Euler(0, turns[i], leans[i]);
    const eng::Vec3 foot = at + eng::Vec3((static_cast<float>(i) - 1) * 0.07f * scale, 0, 0);
    const eng::Vec3 tip = foot + turn * eng::Vec3(0, heights[i] * scale, 0);
    const eng::Vec3 side = turn * eng::Vec3(0.045f * scale, 0, 0);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const eng::Vec3& corner : {foot - side, tip, foot + side}) {
      mesh.vertices.push_back({corner, {0, 1, 0}, {0, 0}, kTuftShade});
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 1});
  }
  mesh.Changed();
}

std::shared_ptr<eng::Mesh> GrassMesh() {
  return Shared<eng::Mesh>("content.mesh.block.grass", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    auto body = PlainMesh();
    mesh->Append(*body);
    const float top = kBlockHeight * 0.5f;
    // One tuft, off the middle; each block is turned a quarter at random, so they do not line up.
    AddTuft(*mesh, {-0.15f, top, 0.12f}, 1.6f);
    mesh->shadowMesh = body->shadowMesh;
    mesh->name = "GrassBlock";
    return mesh;
  });
}

std::shared_ptr<eng::Material> BlockMaterial(const char* name, const eng::Color& color) {
  auto material = std::make_shared<eng::Material>(color);
  material->name = name;
  material->specular = 0.12f;
  material->shininess = 14;
  return material;
}

}  // namespace

const BlockMaterials& GetBlockMaterials() {
  struct Holder : eng::Object {
    BlockMaterials materials;
  };
  auto holder = Shared<Holder>("content.block_materials", [] {
    auto made = std::make_shared<Holder>();
    made->materials = {BlockMaterial("BlockFree", palette::kGrass), BlockMaterial("BlockDisabled", palette::kDisabled),
                       BlockMaterial("BlockPlayer", palette::kPlayer), BlockMaterial("BlockRival", palette::kRival)};
    return made;
  });
  return holder->materials;
}

BlockModel BuildBlock(eng::SceneObject& root) {
  const auto& free = GetBlockMaterials().free;
  const eng::Vec3 center(0, -kBlockHeight * 0.5f, 0);
  BlockModel model;
  model.plain = &AddPart(root, "Block", PlainMesh(), free, center);
  // One draw gives both the turn and whether the block has a tuft, so the game's later draws stay
  // as they were. Tufts on some blocks only read as a lawn; on every block, as a pattern.
  const int pick = root.engine().random().Range(0, kTuftChoices);
  const bool tufted = pick < kTuftedChoices;
  const float turn = 90.0f * static_cast<float>(pick % 4);
  model.grass = &AddPart(root, "Grass", tufted ? GrassMesh() : PlainMesh(), free, center, eng::Euler(0, turn, 0));
  return model;
}

}  // namespace content
