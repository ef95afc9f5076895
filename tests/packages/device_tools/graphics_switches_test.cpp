/*
 * Presses the graphics switches by calling their methods and checks each result twice where it
 * can: in the setting that was flipped, and in what the renderer then draws or counts. A switch
 * inverts the current value, so the tests depend on the state they start from. Settings are read
 * back at once, while pictures, textures and draw statistics are read after another draw.
 * Components that look up their camera or set themselves up get one engine frame before they are
 * used.
 */
#include <gtest/gtest.h>

#include "engine/render/effects/line_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/widgets/dropdown.h"
#include "packages/device_tools/graphics/quib_active_on_off.h"
#include "packages/device_tools/graphics/quib_camera_settings.h"
#include "packages/device_tools/graphics/quib_fog_on_off.h"
#include "packages/device_tools/graphics/quib_fps_rate_controller.h"
#include "packages/device_tools/graphics/quib_quality_dropdown.h"
#include "packages/device_tools/graphics/quib_render_pipeline_settings.h"

namespace devtools_test {
namespace {

using eng::CameraTextureOption;

/// The renderer's cube scene in an offscreen window, with the switches' buttons pressed by hand.
class GraphicsSwitches : public render_test::RenderTest {
 protected:
  // Builds the scene before each test body, because the tests use camera_ and cube_ straight away.
  GraphicsSwitches() { BuildCubeScene(); }
};

TEST_F(GraphicsSwitches, CameraSwitchesInvertTheCameraTheyStartOn) {
  // The component sits on the camera's own object and finds the camera by itself during the frame.
  // The ASSERT stops the test there, since the later checks mean nothing if another camera or none
  // was found.
  auto& settings = camera_->object().AddComponent<pkg::QuibCameraSettings>();
  engine_.Frame();
  ASSERT_EQ(settings.cameraData.Get(), camera_);

  const auto shadowed = DrawAndRead();
  settings.OnOffRenderShadows();
  EXPECT_FALSE(camera_->renderShadows);
  EXPECT_FALSE(DrawAndRead() == shadowed) << "the cube's shadow is gone";
  settings.OnOffRenderShadows();
  EXPECT_TRUE(camera_->renderShadows);

  // A light background gives the vignette something to darken: the corner pixel must lose more
  // than 0.05 of its brightness, which a dark one might not have to lose.
  camera_->clearColor = {0.8f, 0.8f, 0.8f, 1};
  const float corner = Brightness(PixelAt(DrawAndRead(), {1, 1}));
  settings.OnOffRenderPostProcessing();
  EXPECT_LT(Brightness(PixelAt(DrawAndRead(), {1, 1})), corner - 0.05f) << "the vignette darkens the corners";

  EXPECT_FALSE(camera_->depthTexture());
  // The flag alone makes no texture, so a draw has to follow before the camera is asked for it.
  settings.OnOffRequiresDepthTexture();
  renderer_->Draw();
  EXPECT_TRUE(camera_->depthTexture());
}

// The option has three values but the switch moves between two: UsePipeline goes to On, then On
// and Off alternate. Three presses end on On, which the texture check after the loop relies on.
TEST_F(GraphicsSwitches, TheColourOptionLeftToThePipelineTurnsOnThenOff) {
  auto& settings = camera_->object().AddComponent<pkg::QuibCameraSettings>();
  engine_.Frame();
  ASSERT_EQ(camera_->requiresColorTexture, CameraTextureOption::UsePipeline);
  for (CameraTextureOption expected : {CameraTextureOption::On, CameraTextureOption::Off, CameraTextureOption::On}) {
    settings.OnOffRequiresColorOption();
    EXPECT_EQ(camera_->requiresColorTexture, expected);
  }
  renderer_->Draw();
  EXPECT_TRUE(camera_->colorTexture()) << "the pipeline keeps none, the camera asks for its own";
}

// Adding the component to an object without a camera passes, and so does the frame. The exception
// comes when a switch is pressed.
TEST_F(GraphicsSwitches, CameraSwitchesWithoutACameraThrow) {
  auto& settings = engine_.CreateObject("Panel").AddComponent<pkg::QuibCameraSettings>();
  engine_.Frame();
  EXPECT_THROW(settings.OnOffRenderShadows(), eng::DeadReference);
}

// Red fog over the ground makes r - g a measure of how much fog reaches a point. The fog begins
// disabled, so the first press turns it on and the second must restore the earlier reading.
TEST_F(GraphicsSwitches, FogSwitchFadesTheDistance) {
  renderer_->environment.fog = {.enabled = false, .color = {1, 0, 0, 1}, .start = 8, .end = 20};
  auto& fog = engine_.CreateObject("Fog button").AddComponent<pkg::QuibFogOnOff>();
  const eng::Vec3 farGround{0, 0, 15};
  auto redness = [&] {
    eng::Color far = PixelAtWorld(DrawAndRead(), farGround);
    return far.r - far.g;
  };
  const float clear = redness();
  fog.OnOff();
  EXPECT_TRUE(renderer_->environment.fog.enabled);
  EXPECT_GT(redness(), clear + 0.3f);
  fog.OnOff();
  EXPECT_NEAR(redness(), clear, 0.01f);
}

TEST_F(GraphicsSwitches, PipelineSwitchesChangeHowManyCallsDraw) {
  // Same mesh and material as the scene's cube, so all five can share one instanced call.
  for (float x : {-3.0f, -1.5f, 1.5f, 3.0f}) AddMesh(cube_->mesh, cube_->material, {x, 1, 3}, "Cube");
  for (int i = 0; i < 3; ++i) {
    auto& line = engine_.CreateObject("Line").AddComponent<eng::LineRenderer>();
    line.points = {{-3, 3 + i * 0.5f, 0}, {3, 3 + i * 0.5f, 0}};
  }
  auto& pipeline = engine_.CreateObject("Pipeline buttons").AddComponent<pkg::QuibRenderPipelineSettings>();
  // The colour pass's calls: the shadow map of a still scene is drawn once and kept.
  auto colourCalls = [&] { return renderer_->stats().drawCalls - renderer_->stats().shadowDrawCalls; };
  renderer_->Draw();
  const int both = colourCalls();

  // Without instancing the five cubes take five calls instead of one, hence 4 more. It is switched
  // back on before batching is tried, so that the next difference comes from the lines alone:
  // three calls instead of one, 2 more.
  pipeline.OnOffSRPBatcher();
  renderer_->Draw();
  EXPECT_FALSE(renderer_->pipeline.instancing);
  EXPECT_EQ(colourCalls(), both + 4) << "five cubes apart";
  pipeline.OnOffSRPBatcher();

  pipeline.OnOffDynamicBatching();
  renderer_->Draw();
  EXPECT_FALSE(renderer_->pipeline.dynamicBatching);
  EXPECT_EQ(colourCalls(), both + 2) << "three lines apart";
  pipeline.OnOffDynamicBatching();
  renderer_->Draw();
  EXPECT_EQ(colourCalls(), both);
}

// At start the dropdown takes over the renderer's level 1 and leaves it unchanged, even though the
// callback is already subscribed. Later choices go the other way, through ChangeQuality. A level
// past the end is clamped: 7 becomes 2, the last of the three.
TEST_F(GraphicsSwitches, QualityDropdownShowsAndSetsTheLevel) {
  renderer_->SetQualityLevel(1);
  auto& object = engine_.CreateObject("Quality");
  auto& dropdown = object.AddComponent<eng::ui::Dropdown>();
  dropdown.options = {"Low", "Medium", "High"};
  auto& quality = object.AddComponent<pkg::QuibQualityDropdown>();
  dropdown.valueChanged.Subscribe(quality, [&quality](int level) { quality.ChangeQuality(level); });
  engine_.Frame();
  EXPECT_EQ(dropdown.value(), 1);
  EXPECT_EQ(renderer_->qualityLevel(), 1);

  dropdown.SetValue(0);
  EXPECT_EQ(renderer_->qualityLevel(), 0);
  renderer_->Draw();
  EXPECT_EQ(renderer_->stats().shadowDrawCalls, 0) << "the lowest level draws no shadows";
  quality.ChangeQuality(7);
  EXPECT_EQ(renderer_->qualityLevel(), 2);
}

// Compares instance counts, not pictures. The hidden cube must lower the count and showing it
// again must restore exactly the first one.
TEST_F(GraphicsSwitches, ActiveSwitchHidesAndShowsItsObject) {
  auto& toggle = cube_->object().AddComponent<pkg::QuibActiveOnOff>();
  renderer_->Draw();
  const int shown = renderer_->stats().instances;
  toggle.OnOff();
  renderer_->Draw();
  EXPECT_FALSE(cube_->object().activeSelf());
  EXPECT_LT(renderer_->stats().instances, shown);
  toggle.OnOff();
  renderer_->Draw();
  EXPECT_EQ(renderer_->stats().instances, shown);
}

// The engine starts at -1, so the 60 found after a frame can come only from the component.
TEST_F(GraphicsSwitches, FrameRateControllerAsksForSixty) {
  EXPECT_EQ(engine_.targetFrameRate(), -1);
  engine_.CreateObject("Frame rate").AddComponent<pkg::QuibFpsRateController>();
  engine_.Frame();
  EXPECT_EQ(engine_.targetFrameRate(), 60);
}

}  // namespace
}  // namespace devtools_test
