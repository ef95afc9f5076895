/*
 * Draws scenes and checks the renderer's statistics together with the pixels it produced. Several
 * tests draw the same scene twice with one pipeline setting changed, then compare call counts, or
 * whole pictures byte for byte, to show that an optimisation changes the cost and not the result.
 * The statistics describe the latest draw, so they are read before the next one.
 */
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/graphics_info.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class Batching : public RenderTest {
 public:
  /// A board of `columns` x `rows` blocks sharing one mesh and one of two materials.
  void BuildBoard(int columns, int rows) {
    // Blocks are one unit apart around the origin: 18 columns run from x = -9 to 8. Every third
    // block along a row is blue, which mixes the two materials all over the board, so drawing in
    // order of creation would keep switching between them.
    camera_ = &AddCamera({0, 30, -30}, {0, 0, 0}, 45);
    sun_ = &AddSun({0.4f, -1, 0.3f});
    auto block = eng::MeshBuilder::RoundedBox({0.95f, 1, 0.95f}, 0.12f, 2);
    auto grass = std::make_shared<eng::Material>(eng::Rgb(0x86d955));
    auto blue = std::make_shared<eng::Material>(eng::Rgb(0x2f8cff));
    for (int z = 0; z < rows; ++z) {
      for (int x = 0; x < columns; ++x) {
        AddMesh(block, (x + z) % 3 == 0 ? blue : grass, {x - columns / 2.0f, 0.5f, z - rows / 2.0f}, "Block");
      }
    }
  }
};

TEST_F(Batching, InstancingDrawsABoardInAFewCalls) {
  BuildBoard(18, 28);
  renderer_->SetQualityLevel(2);
  renderer_->Draw();
  // A copy is needed, since the next draw replaces the renderer's numbers.
  const eng::RenderStats instanced = renderer_->stats();
  renderer_->pipeline.instancing = false;
  renderer_->Quit();  // drops the kept shadow map, so that this frame draws it too
  renderer_->Draw();
  const eng::RenderStats single = renderer_->stats();

  EXPECT_EQ(instanced.instances, single.instances);
  EXPECT_LE(instanced.drawCalls, 6) << "two materials: two opaque and two shadow calls, and presenting";
  EXPECT_GE(single.drawCalls, 504) << "every visible block on its own";
  EXPECT_EQ(instanced.triangles, single.triangles);
  // The board has 18 * 28 = 504 blocks. A plain box already takes 12 triangles, so rounded ones
  // must come to more than 504 * 12 = 6048.
  EXPECT_GT(instanced.triangles, 504 * 12);
}

TEST_F(Batching, HandingSurfacesOverDuringAPassLeavesThePictureAsItWas) {
  BuildBoard(18, 28);
  renderer_->SetQualityLevel(2);
  // Zero turns handing over off, which gives the reference picture.
  renderer_->pipeline.submitEveryTriangles = 0;
  const auto whole = DrawAndRead();
  EXPECT_EQ(renderer_->stats().submissions, 0);
  // The smaller run, the blue one, has 168 blocks of more than 12 triangles each, so both runs
  // pass 1000. A run drawn as instances is counted as a whole, hence two submissions and not one
  // per thousand triangles.
  renderer_->pipeline.submitEveryTriangles = 1000;
  const auto handedOver = DrawAndRead();
  EXPECT_EQ(renderer_->stats().submissions, 2) << "after each material's run of blocks, both over 1000 triangles";
  EXPECT_TRUE(whole == handedOver);
  renderer_->pipeline.submissionsInFlight = 1;
  EXPECT_TRUE(whole == DrawAndRead()) << "waiting for the driver between hand-overs";
}

TEST_F(Batching, SurfacesAreHandedOverAtTheEndOfAnEarlyOpaqueQueue) {
  BuildBoard(18, 28);
  renderer_->SetQualityLevel(2);
  auto early = std::make_shared<eng::Material>(eng::Rgb(0x2f8cff));
  early->renderQueue = -1;
  AddMesh(eng::MeshBuilder::Plane({40, 40}), early, {0, -0.5f, 0}, "Sea");
  auto glass = std::make_shared<eng::Material>(eng::Color(1, 1, 1, 0.5f));
  glass->blend = eng::BlendMode::Transparent;
  AddMesh(eng::MeshBuilder::Box({3, 3, 3}), glass, {0, 2, 0}, "Glass");
  renderer_->pipeline.submitEveryTriangles = 0;
  const auto whole = DrawAndRead();
  EXPECT_EQ(renderer_->stats().submissions, 0);
  // A limit this high is not reached by the triangle count, so the single submission must come
  // from the end of the early queue. The glass is there to show that the transparent queue adds
  // none.
  renderer_->pipeline.submitEveryTriangles = 1 << 30;
  const auto handedOver = DrawAndRead();
  EXPECT_EQ(renderer_->stats().submissions, 1) << "after the plane's queue only";
  EXPECT_TRUE(whole == handedOver);
}

TEST_F(Batching, FrustumCullingSkipsWhatIsBehindTheCamera) {
  BuildBoard(4, 4);
  // Without shadows the instance count covers the camera's view alone.
  renderer_->pipeline.shadows = false;
  renderer_->Draw();
  const int seen = renderer_->stats().instances;
  // The camera at (0, 30, -30) looks towards the origin, along (0, -30, 30). The box lies at (0,
  // 10, -30) from it, and the dot product of the two, -1200, is negative.
  AddMesh(eng::MeshBuilder::Box({1, 1, 1}), std::make_shared<eng::Material>(), {0, 40, -60});  // behind
  renderer_->Draw();
  EXPECT_EQ(renderer_->stats().instances, seen);
}

TEST_F(Batching, DynamicBatchingMergesLinesAndParticlesOfOneMaterial) {
  camera_ = &AddCamera({0, 0, -10}, {0, 0, 0});
  for (int i = 0; i < 5; ++i) {
    auto& object = engine_.CreateObject("Line");
    auto& line = object.AddComponent<eng::LineRenderer>();
    line.points = {{-3, i * 0.5f - 1, 0}, {3, i * 0.5f - 1, 0}};
    line.width = 0.2f;
  }
  renderer_->Draw();
  const int merged = renderer_->stats().drawCalls;
  renderer_->pipeline.dynamicBatching = false;
  renderer_->Draw();
  // Five lines take one call when merged and five when not, a difference of 4. Measuring against
  // the merged count leaves out whatever else the frame draws.
  EXPECT_EQ(renderer_->stats().drawCalls, merged + 4);
}

TEST_F(Batching, LinesDrawWhereTheirPointsAre) {
  camera_ = &AddCamera({0, 0, -10}, {0, 0, 0});
  camera_->clearColor = {0, 0, 0, 1};
  auto& line = engine_.CreateObject("Line").AddComponent<eng::LineRenderer>();
  line.points = {{-3, 1, 0}, {0, 2, 0}, {3, 1, 0}};
  line.smoothing = 4;
  line.width = 0.3f;
  line.color = eng::Gradient::Constant({1, 0.8f, 0, 1});
  auto frame = DrawAndRead();
  // Smoothing has to pass through the given points, so the middle one is still covered by the
  // line.
  EXPECT_GT(PixelAtWorld(frame, {0, 2, 0}).r, 0.9f);
  EXPECT_LT(Brightness(PixelAtWorld(frame, {0, -1, 0})), 0.05f);
}

TEST_F(Batching, ParticlesShowAndMeshParticlesInstance) {
  camera_ = &AddCamera({0, 0, -10}, {0, 0, 0});
  camera_->clearColor = {0, 0, 0, 1};
  auto& system = engine_.CreateObject("Sparks").AddComponent<eng::ParticleSystem>();
  // With no speed and no rate, the single emitted particle stays at the origin, where the pixel is
  // read.
  system.startSpeed = 0;
  system.rateOverTime = 0;
  system.startSize = 2;
  system.startColor = system.startColorAlt = {0, 1, 0, 1};
  system.Emit(1);
  auto frame = DrawAndRead();
  EXPECT_GT(PixelAtWorld(frame, {0, 0, 0}).g, 0.8f);

  system.renderMode = eng::ParticleRenderMode::Mesh;
  system.mesh = eng::MeshBuilder::Box({1, 1, 0.1f});
  system.material = std::make_shared<eng::Material>();
  system.Emit(20);
  renderer_->Draw();
  // The particle emitted earlier is still alive and now draws as a mesh too: 1 + 20 = 21.
  EXPECT_EQ(renderer_->stats().instances, 21);
}

TEST_F(Batching, GraphicsDeviceQueries) {
  const eng::GraphicsInfo& info = renderer_->graphicsInfo();
  EXPECT_EQ(info.api, "OpenGLES3");
  // The name differs from machine to machine, so it only has to be present.
  EXPECT_FALSE(info.deviceName.empty());
  EXPECT_GE(info.shaderLevel, 30);
  EXPECT_GE(info.maxTextureSize, 2048);
  EXPECT_TRUE(info.supportsInstancing && info.supportsShadows);
}

}  // namespace
}  // namespace render_test
