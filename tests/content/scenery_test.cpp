/*
 * Builds the scenery around the board and checks its geometry, colours and drawing order without
 * rendering. Parts are found by object name below a root or through the renderer a builder
 * returns, then measured by bounds, mesh vertices or materials. The sea test goes further and
 * projects both sea meshes onto a grid, to show that together they leave no hole. Flags and themes
 * are gathered into sets, where duplicates collapse and show up as a smaller count.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/models/flags/flag_textures.h"
#include "content/models/palette.h"
#include "content/scenery/board_frame.h"
#include "content/scenery/level_scenery.h"
#include "content/scenery/match_lighting.h"
#include "content/scenery/sea.h"
#include "content_fixture.h"

namespace content_test {
namespace {

using SceneryTest = ContentTest;

TEST_F(SceneryTest, FrameHoldsEveryPresetsBlocksAndMeetsThePedestals) {
  // The rim's limits below are derived from each layout, while the pedestals must meet the same
  // fixed limits for all three.
  const content::BoardLayout presets[] = {{18, 28, 1.0f}, {15, 23, 1.2f}, {19, 29, 0.95f}};
  for (const auto& layout : presets) {
    auto& root = Root("Board");
    content::BuildBoardFrame(root, layout);
    content::BuildSidePlatforms(root, layout);
    auto* frame = root.transform().Find("BoardFrame");
    ASSERT_NE(frame, nullptr);
    eng::RenderBounds box = frame->object().GetComponent<eng::MeshRenderer>()->bounds();
    const float halfWidth = layout.width() * 0.5f;
    EXPECT_NEAR(box.max.x, halfWidth + content::kRimWidth, 1e-3f);
    EXPECT_NEAR(box.max.z, layout.farEdge() + content::kRimWidth, 1e-3f);
    EXPECT_NEAR(box.max.y, -content::kRimDrop, 1e-3f);  // just below the blocks' tops
    EXPECT_LT(box.min.y, content::kSeaLevel - 0.5f);    // no gap over the troughs
    eng::RenderBounds pedestals =
        root.transform().Find("SidePlatforms")->object().GetComponent<eng::MeshRenderer>()->bounds();
    EXPECT_NEAR(pedestals.max.y, 1, 1e-3f);  // the launchers' height
    EXPECT_LT(pedestals.min.z, -25);
    EXPECT_GT(pedestals.max.z, 9.5f);
    EXPECT_TRUE(CastsShadows(root));
  }
}

TEST_F(SceneryTest, SeaShadesFromDeepNearTheCameraToShallowFarAway) {
  auto& sea = content::BuildSea(Root("Sea"));
  EXPECT_FALSE(sea.castShadows);
  EXPECT_NE(sea.material->wave.amplitude, 0);
  eng::Color nearest{0};
  eng::Color farthest{0};
  float nearZ = 1e9f;
  float farZ = -1e9f;
  // Looks only at a strip within one unit of the middle and keeps the colours at its two ends. The
  // first vertex accepted sets both ends, and on equal z the earlier vertex stays.
  for (const eng::Vertex& vertex : sea.mesh->vertices) {
    if (std::abs(vertex.position.x) > 1) continue;
    if (vertex.position.z < nearZ) nearZ = vertex.position.z, nearest = vertex.color;
    if (vertex.position.z > farZ) farZ = vertex.position.z, farthest = vertex.color;
  }
  EXPECT_LT(glm::distance(nearest, content::palette::kSeaDeep), 1e-3f);
  EXPECT_LT(glm::distance(farthest, content::palette::kSeaShallow), 1e-3f);
  // It reaches past the edges of a wide window's view.
  EXPECT_GT(sea.bounds().max.x, 100);
  EXPECT_LT(sea.bounds().min.z, -100);
}

TEST_F(SceneryTest, SeaUnderTheBoardIsDrawnLastAndOnlyWhereTheBoardHidesIt) {
  auto& root = Root("Sea");
  eng::MeshRenderer& open = content::BuildSea(root);
  auto* under = root.transform().Find("SeaUnderBoard")->object().GetComponent<eng::MeshRenderer>();
  content::BuildBoardFrame(root);
  auto* frame = root.transform().Find("BoardFrame")->object().GetComponent<eng::MeshRenderer>();
  // The queues must run open sea, frame, then the sea under the board. Equal wave amplitudes keep
  // the two sea parts from differing in height where they meet.
  EXPECT_LT(open.material->renderQueue, frame->material->renderQueue);
  EXPECT_GT(under->material->renderQueue, frame->material->renderQueue);
  EXPECT_EQ(under->material->wave.amplitude, open.material->wave.amplitude);
  // Which points of a grid around the board each part covers, seen from above.
  constexpr float kCell = 0.25f;
  // The grid has 240 points a side, 0.25 apart, so it spans 60 units from this corner. A Vec2's y
  // holds world z here: cell (80, 160) is the world point (0, 0).
  const eng::Vec2 low(-20, -40);
  constexpr int kCells = 240;
  const auto covered = [&](const eng::MeshRenderer& sea) {
    std::vector<bool> marks(kCells * kCells, false);
    const eng::Mat4 model = sea.transform().localToWorld();
    // Tells which side of the line from a to b the point p lies on, by sign, with zero on the line
    // itself. For a = (0, 0), b = (4, 0) and p = (1, 1) it gives 4; for p = (1, -1) it gives -4.
    const auto side = [](eng::Vec2 a, eng::Vec2 b, eng::Vec2 p) {
      return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (std::size_t i = 0; i < sea.mesh->indices.size(); i += 3) {
      eng::Vec2 corner[3];
      for (int k = 0; k < 3; ++k) {
        const eng::Vec4 world = model * eng::Vec4(sea.mesh->vertices[sea.mesh->indices[i + k]].position, 1);
        corner[k] = {world.x, world.z};
      }
      // The triangle's bounding box in grid cells limits which points are tested. Truncation may
      // let in a point just outside, which the side test then rejects, and clamping keeps the
      // indices within the grid.
      const eng::Vec2 from = (glm::min(glm::min(corner[0], corner[1]), corner[2]) - low) / kCell;
      const eng::Vec2 to = (glm::max(glm::max(corner[0], corner[1]), corner[2]) - low) / kCell;
      for (int y = std::max(0, static_cast<int>(from.y)); y <= std::min(kCells - 1, static_cast<int>(to.y)); ++y) {
        for (int x = std::max(0, static_cast<int>(from.x)); x <= std::min(kCells - 1, static_cast<int>(to.x)); ++x) {
          const eng::Vec2 p = low + eng::Vec2(static_cast<float>(x), static_cast<float>(y)) * kCell;
          const float s0 = side(corner[0], corner[1], p);
          const float s1 = side(corner[1], corner[2], p);
          const float s2 = side(corner[2], corner[0], p);
          // Accepts both windings, as a triangle may run either way round when seen from above.
          // Zero counts as inside, so points on an edge shared by two triangles are not lost.
          if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) marks[y * kCells + x] = true;
        }
      }
    }
    return marks;
  };
  const std::vector<bool> openCovers = covered(open);
  const std::vector<bool> underCovers = covered(*under);
  const eng::RenderBounds board = frame->bounds();
  int underBoard = 0;
  for (int y = 0; y < kCells; ++y) {
    for (int x = 0; x < kCells; ++x) {
      const eng::Vec2 p = low + eng::Vec2(static_cast<float>(x), static_cast<float>(y)) * kCell;
      const std::size_t cell = y * kCells + x;
      // Overlap is allowed; what fails is a point that neither part covers.
      EXPECT_TRUE(openCovers[cell] || underCovers[cell]) << "no sea at " << p.x << ", " << p.y;
      if (openCovers[cell]) continue;
      ++underBoard;
      // The hole in the open sea must end at least half a unit inside the frame's bounds, so that
      // its edge stays beneath the board. p.y is compared with z.
      EXPECT_TRUE(p.x > board.min.x + 0.5f && p.x < board.max.x - 0.5f && p.y > board.min.z + 0.5f &&
                  p.y < board.max.z - 0.5f)
          << "the open sea is missing at " << p.x << ", " << p.y << ", outside the board";
    }
  }
  // Without this, an open sea with no hole at all would pass the loop. A thousand points stand for
  // about 62 square units.
  EXPECT_GT(underBoard, 1000);
}

TEST_F(SceneryTest, ThemesAreVisiblyDifferentAndStandInTheSea) {
  // Holds one set of mesh names per theme. Themes that differ only in placement or colour count as
  // the same look and make the final count too small.
  std::set<std::set<std::string>> looks;
  for (int index = 0; index < content::kLevelThemeCount; ++index) {
    auto theme = static_cast<content::LevelTheme>(index);
    auto& root = Root("Scenery");
    content::BuildLevelScenery(root, theme);
    std::set<std::string> meshes;
    for (auto* renderer : root.GetComponentsInChildren<eng::MeshRenderer>()) meshes.insert(renderer->mesh->name);
    for (eng::Transform* child : root.transform().children()) {
      const std::string& name = child->object().name();
      if (name == "Shallows" || name == "Islands") continue;  // gathered from all over the sea
      eng::RenderBounds box = Bounds(child->object());
      // Standing in the sea or on an island, none higher than a unit over the water.
      EXPECT_LT(box.min.y, content::kSeaLevel + 1.1f) << name;
      // Clear of the board with its rim, and of the pedestals.
      const eng::Vec3 c = box.center();
      // Tests the centre of the piece's box, not its edges, so a wide piece may still reach over
      // these limits.
      const bool onBoard = std::abs(c.x) < 10 && c.z > -23 && c.z < 7;
      const bool onPedestal = std::abs(c.x) < 2.8f && c.z > -27.5f && c.z < 12;
      EXPECT_FALSE(onBoard || onPedestal) << name;
    }
    EXPECT_GT(meshes.size(), 3u) << content::LevelThemeName(theme);
    looks.insert(meshes);
  }
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(content::kLevelThemeCount));
}

TEST_F(SceneryTest, MatchCameraAndSunAreSetUp) {
  auto& camera = content::BuildMatchCamera(Root("Camera"));
  EXPECT_EQ(camera.fieldOfView, 40);
  EXPECT_EQ(camera.transform().position(), eng::Vec3(0, 46, -48.5f));
  // The forward vector's y is minus the sine of the downward tilt, so asin recovers the angle:
  // 47.5 degrees gives a y of about -0.737.
  EXPECT_NEAR(glm::degrees(std::asin(-camera.transform().forward().y)), 47.5f, 1e-3f);
  EXPECT_EQ(eng::Camera::Main(), &camera);
  auto& sun = content::BuildSun(Root("Sun"));
  EXPECT_TRUE(sun.shadows);
  EXPECT_LT(sun.direction().y, -0.5f);
  EXPECT_GT(sun.color.r, sun.color.b);  // warm
  eng::Environment environment;
  content::ApplyMatchEnvironment(environment);
  EXPECT_GT(environment.ambientSky.b, environment.ambientSky.r);  // sky-tinted
}

TEST_F(SceneryTest, FlagsAreDistinctWithRoundedClearCorners) {
  std::set<std::vector<std::uint8_t>> pictures;
  for (int index = 0; index < content::FlagCount(); ++index) {
    auto flag = content::FlagTexture(index);
    EXPECT_EQ(flag->width(), 96);
    EXPECT_EQ(flag->height(), 64);
    EXPECT_LT(flag->GetPixel(0, 0).a, 0.05f);
    EXPECT_LT(flag->GetPixel(95, 63).a, 0.05f);
    EXPECT_GT(flag->GetPixel(48, 32).a, 0.99f);
    // Copies the pixel bytes, so two flags with the same picture collapse even when their textures
    // are separate objects.
    pictures.insert({flag->bytes().begin(), flag->bytes().end()});
  }
  EXPECT_EQ(pictures.size(), static_cast<std::size_t>(content::FlagCount()));
  // Indices wrap both ways: with ten flags, 11 would give flag 1 and -1 would give flag 9.
  // Comparing the returned handles also requires the same texture object on repeated calls.
  EXPECT_EQ(content::FlagTexture(content::FlagCount() + 1), content::FlagTexture(1));
  EXPECT_EQ(content::FlagTexture(-1), content::FlagTexture(content::FlagCount() - 1));
}

}  // namespace
}  // namespace content_test
