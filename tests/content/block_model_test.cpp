#include "content/models/board/block_model.h"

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
    EXPECT_LE(box.max.y, 0.3f);
    EXPECT_LE(box.max.x - box.min.x, 1.0f);  // a gap to its neighbours at a step of 1
    EXPECT_NEAR(box.center().x, 3, 0.05f);
    EXPECT_TRUE(look->castShadows);
  }
}

TEST_F(BlockModelTest, EveryBlockSharesItsMeshesAndMaterials) {
  auto a = content::BuildBlock(Root());
  auto b = content::BuildBlock(Root());
  EXPECT_EQ(a.plain->mesh, b.plain->mesh);
  EXPECT_EQ(a.grass->mesh, b.grass->mesh);
  EXPECT_EQ(a.grass->material, b.grass->material);
  EXPECT_NE(a.plain->mesh, a.grass->mesh);
  // Shadows come from the top alone, a fraction of the triangles.
  ASSERT_TRUE(a.grass->mesh->shadowMesh);
  EXPECT_EQ(a.grass->mesh->shadowMesh->triangleCount(), 2u);
  EXPECT_FLOAT_EQ(a.grass->mesh->shadowMesh->bounds().max.y, a.plain->mesh->bounds().max.y);
  // Open at the bottom, where nobody looks; the sides still reach the foot (see above).
  EXPECT_LE(a.plain->mesh->triangleCount(), 30u);
  for (const eng::Vertex& vertex : a.plain->mesh->vertices) EXPECT_GE(vertex.normal.y, 0.0f);
  EXPECT_LE(a.grass->mesh->triangleCount(), 36u);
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
