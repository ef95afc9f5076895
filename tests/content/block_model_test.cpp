#include "content/models/board/block_model.h"

#include <memory>
#include <vector>

#include "content/models/palette.h"
#include "content_fixture.h"

namespace content_test {
namespace {

using BlockModelTest = ContentTest;

TEST_F(BlockModelTest, BothLooksAreOneUnitTallWithTheTopAtTheRoot) {
  auto& root = Root("Block");
  root.transform().SetPosition({3, 0, -5});
  auto block = content::BuildBlock(root);
  for (eng::MeshRenderer* look : {block.plain, block.grass}) {
    eng::RenderBounds box = look->mesh->bounds().Transformed(look->transform().localToWorld());
    // The grass look's tufts rise a little above the top face; the body does not.
    EXPECT_NEAR(box.min.y, -content::kBlockHeight, 1e-4f);
    EXPECT_GE(box.max.y, -1e-4f);
    EXPECT_LE(box.max.y, 0.45f);
    EXPECT_LE(box.max.x - box.min.x, 1.0f);  // a gap to its neighbours at a step of 1
    EXPECT_NEAR(box.center().x, 3, 0.05f);
    EXPECT_TRUE(look->castShadows);
  }
}

TEST_F(BlockModelTest, EveryBlockSharesItsMeshesAndMaterials) {
  // The grass look is the plain block on most blocks and the block with a tuft on some.
  std::vector<content::BlockModel> blocks;
  blocks.reserve(200);
  for (int i = 0; i < 200; ++i) blocks.push_back(content::BuildBlock(Root()));
  const auto& plain = blocks.front().plain->mesh;
  std::shared_ptr<eng::Mesh> tufted;
  int tufts = 0;
  for (const auto& block : blocks) {
    EXPECT_EQ(block.plain->mesh, plain);
    EXPECT_EQ(block.grass->material, blocks.front().grass->material);
    if (block.grass->mesh == plain) continue;
    if (!tufted) tufted = block.grass->mesh;
    EXPECT_EQ(block.grass->mesh, tufted);
    ++tufts;
  }
  EXPECT_GT(tufts, 50);
  EXPECT_LT(tufts, 110);
  ASSERT_TRUE(tufted);
  // Shadows come from the top alone, a fraction of the triangles.
  ASSERT_TRUE(tufted->shadowMesh);
  EXPECT_EQ(tufted->shadowMesh->triangleCount(), 2u);
  EXPECT_FLOAT_EQ(tufted->shadowMesh->bounds().max.y, plain->bounds().max.y);
  // Open at the bottom, where nobody looks; the sides still reach the foot (see above).
  EXPECT_LE(plain->triangleCount(), 30u);
  for (const eng::Vertex& vertex : plain->vertices) EXPECT_GE(vertex.normal.y, 0.0f);
  EXPECT_LE(tufted->triangleCount(), 36u);
}

TEST_F(BlockModelTest, StateMaterialsCarryThePalette) {
  const auto& materials = content::GetBlockMaterials();
  EXPECT_EQ(materials.free->color, content::palette::kGrass);
  EXPECT_EQ(materials.player->color, content::palette::kPlayer);
  EXPECT_EQ(materials.rival->color, content::palette::kRival);
  EXPECT_EQ(materials.disabled->color, content::palette::kDisabled);
  EXPECT_EQ(materials.ForSide(content::Side::Rival), materials.rival);
  EXPECT_EQ(&content::GetBlockMaterials(), &materials);
}

}  // namespace
}  // namespace content_test
