/*
 * Builds a full game-like scene in a tall window, steps it until the moving effects have something
 * to show, then draws one frame and saves it as a PNG. The set-up runs at the lowest quality level
 * used here and raises it only at the end, so the final draw gets the better one. The test checks
 * the saved image's width, one pixel's colour and the number of draw calls; the finer look is left
 * to the person who opens the file.
 */
#include <filesystem>

#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/resources/image_file.h"
#include "render_fixture.h"

namespace render_test {
namespace {

/// The arena's look at its real size: a board of toy blocks on sand in a moving sea, a ball with
/// a trail, a splash and an aim line. It writes the frame to a PNG for a person to look at.
class Screenshot : public RenderTest {
 public:
  Screenshot() : RenderTest(540, 960, 4) {}

  void BuildArena() {
    renderer_->SetQualityLevel(0);  // the frames that set the scene up draw cheaply
    auto& cameraObject = engine_.CreateObject("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 46, -48.5f});
    cameraObject.transform().SetRotation(eng::Euler(47.5f, 0, 0));
    // Set up by hand because the view is given as angles, not as a point to look at. camera_ must
    // still be filled in, since the test looks a pixel up by world position.
    camera_ = &cameraObject.AddComponent<eng::Camera>();
    camera_->fieldOfView = 40;
    camera_->clearColor = eng::Rgb(0x149fd0);
    sun_ = &AddSun({0.35f, -1, 0.45f});

    // Blocks 0.96 wide on a grid of 1 leave gaps of 0.04. All 18 * 28 = 504 blocks share this mesh
    // and one of three materials.
    auto block = eng::MeshBuilder::RoundedBox({0.96f, 1, 0.96f}, 0.14f, 2);
    const eng::Color palette[] = {eng::Rgb(0x86d955), eng::Rgb(0x2f8cff), eng::Rgb(0xff5470)};
    std::shared_ptr<eng::Material> materials[3];
    for (int i = 0; i < 3; ++i) materials[i] = std::make_shared<eng::Material>(palette[i]);
    for (int z = 0; z < 28; ++z) {
      for (int x = 0; x < 18; ++x) {
        // Rows 0 to 8 take the second colour, rows 20 to 27 the third, and the 11 rows between
        // them the first.
        int side = z < 9 ? 1 : z > 19 ? 2 : 0;
        // Scatters blocks of a neighbouring colour in a fixed pattern, so each run gives the same
        // picture. Block (0, 0) has remainder 0 and moves from colour 1 to colour 2.
        if ((x * 7 + z * 3) % 11 == 0) side = (side + 1) % 3;
        // The offsets centre the board on x = 0 and z = -8, and put the top of the blocks at
        // height 0.
        AddMesh(block, materials[side], {x - 8.5f, -0.5f, z - 13.5f - 8}, "Block");
      }
    }
    auto sand = std::make_shared<eng::Material>(eng::Rgb(0xf6dfa4));
    // The top of the sand is at -1.1 + 0.6 = -0.5, below the block tops at 0 and above the sea at
    // -1.2. It is wider than the board, so it shows as a rim.
    AddMesh(eng::MeshBuilder::RoundedBox({20.5f, 1.2f, 30.5f}, 0.4f, 3), sand, {0, -1.1f, -8}, "Sand");
    AddMesh(eng::MeshBuilder::RoundedBox({4, 1.6f, 4}, 0.4f, 3), sand, {0, -0.4f, -25}, "PlayerStand");
    auto sea = std::make_shared<eng::Material>(eng::Rgb(0x58dbe6, 0.85f));
    sea->blend = eng::BlendMode::Transparent;
    sea->wave = {0.08f, 0.12f, 1.5f};
    sea->specular = 0.6f;
    sea->shininess = 60;
    auto& water = AddMesh(eng::MeshBuilder::Plane({160, 160}, 80, 80), sea, {0, -1.2f, 0}, "Sea");
    water.castShadows = false;
    auto trunk = std::make_shared<eng::Material>(eng::Rgb(0x9a6a3a));
    auto leaves = std::make_shared<eng::Material>(eng::Rgb(0x3fae4a));
    for (float side : {-1.0f, 1.0f}) {
      AddMesh(eng::MeshBuilder::Cylinder(1.6f, 0.8f), sand, {side * 14, -1.0f, 12}, "Island");
      AddMesh(eng::MeshBuilder::Cylinder(0.18f, 3), trunk, {side * 14, 1, 12}, "Trunk");
      AddMesh(eng::MeshBuilder::Cone(1.3f, 1.6f), leaves, {side * 14, 3, 12}, "Leaves");
    }
    auto ballMaterial = std::make_shared<eng::Material>(eng::Rgb(0x2f8cff));
    auto& ballObject = AddMesh(eng::MeshBuilder::Sphere(0.3f), ballMaterial, {0, 2, -24}, "Ball").object();
    auto& trail = ballObject.AddComponent<eng::TrailRenderer>();
    trail.color = eng::Gradient::FadeOut(eng::Color(1, 1, 1, 0.8f));
    trail.width = 0.5f;
    // A frame runs after each move so that the trail sees the ball along its path. The arc peaks
    // halfway at height 1.5 + 12 * 0.25 * 1.5 = 6 and ends at (2, 1.5, -10).
    for (int i = 0; i <= 20; ++i) {
      float t = i / 20.0f;
      ballObject.transform().SetPosition({t * 2, 1.5f + 12 * t * (1 - t) * 1.5f, -24 + t * 14});
      engine_.Frame();
    }
    auto& splash = engine_.CreateObject("Splash").AddComponent<eng::ParticleSystem>();
    splash.transform().SetPosition({3, 0.1f, -4});
    splash.shape = eng::ParticleShape::Hemisphere;
    splash.rateOverTime = 0;
    splash.looping = false;
    splash.bursts = {{0, 30}};
    splash.startSpeed = {2, 5};
    splash.gravityModifier = 0.6f;
    splash.startSize = {0.3f, 0.6f};
    splash.startColor = eng::Rgb(0x2f8cff);
    splash.startColorAlt = eng::Rgb(0x9fd0ff);
    // Restarted once the fields are set, so the single burst of 30 plays with these values.
    splash.Stop(true);
    splash.Play();
    auto& aim = engine_.CreateObject("Aim").AddComponent<eng::LineRenderer>();
    // Nine points on a low arc whose middle one is (-1, 3.5, -18).
    for (int i = 0; i <= 8; ++i) {
      float t = i / 8.0f;
      aim.points.push_back({-2 * t, 1 + 10 * t * (1 - t), -24 + t * 12});
    }
    aim.smoothing = 4;
    aim.width = 0.25f;
    aim.color = eng::Gradient::Constant({1, 1, 1, 0.9f});
    // Gives the burst a quarter of a second to spread before the picture is taken.
    engine_.RunFor(0.25);
    renderer_->SetQualityLevel(2);
  }
};

TEST_F(Screenshot, ArenaLooksLitAndSoft) {
  BuildArena();
  auto path = std::filesystem::path(::testing::TempDir()) / "quib_render_arena.png";
  // The frame must be drawn before WritePng, which is given only a path and saves what has been
  // rendered.
  auto frame = DrawAndRead();
  ASSERT_TRUE(eng::ScreenCapture::WritePng(path));
  auto image = eng::ImageFile::Read(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 540);
  // The board's middle shows grass.
  eng::Color grass = PixelAtWorld(frame, {0.5f, 0, -8});
  // The point lies on column 9 between rows 13 and 14. Their remainders in the scatter rule are 3
  // and 6, so both blocks keep the green colour.
  EXPECT_GT(grass.g, grass.b);
  // The scene holds 514 mesh objects besides the effects, so the limit can be met only if objects
  // sharing a mesh and material are drawn together.
  EXPECT_LE(renderer_->stats().drawCalls, 30);
}

}  // namespace
}  // namespace render_test
