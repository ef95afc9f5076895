/*
 * Draws a blue cube on a plane under one sun and reads pixels at fixed world points to check
 * shadows, fog, quality levels, edge smoothing, textures, post-processing and camera copies. Most
 * tests take a reference picture, change a setting and compare the two. Brightness and colour
 * comparisons leave a margin, while pictures that must be identical are compared byte for byte.
 */
#include "render_fixture.h"

namespace render_test {
namespace {

// The sun shines along (0.55, -1, 0.35): the shadow of the cube's top centre (0, 2, 0) falls at
// (1.1, 0, 0.7); (1.6, 0, 0.2) lies in the shadow where the camera sees it beside the cube.
const eng::Vec3 kCubeTop{0, 2, 0};
const eng::Vec3 kInShadow{1.6f, 0, 0.2f};
// On the side the sun comes from, so the cube's shadow falls away from it.
const eng::Vec3 kOpenGround{-3.5f, 0, -1.5f};
const eng::Vec3 kFarGround{0, 0, 15};

class Lighting : public RenderTest {
 protected:
  Lighting() { BuildCubeScene(); }
};

TEST_F(Lighting, LitCubeOverShadowedGround) {
  auto frame = DrawAndRead();
  float top = Brightness(PixelAtWorld(frame, kCubeTop));
  float shadow = Brightness(PixelAtWorld(frame, kInShadow));
  float open = Brightness(PixelAtWorld(frame, kOpenGround));
  EXPECT_GT(open, shadow + 0.15f) << "the cube casts a shadow on the ground";
  EXPECT_GT(top, shadow) << "the lit top is brighter than the shadowed ground";
  eng::Color cube = PixelAtWorld(frame, kCubeTop);
  EXPECT_GT(cube.b, cube.r + 0.3f) << "the cube keeps its blue";
}

TEST_F(Lighting, ShadowSwitchesAllRemoveTheShadow) {
  // Measured once with shadows on; each case must bring the shadowed spot up to this brightness.
  const float open = Brightness(PixelAtWorld(DrawAndRead(), kOpenGround));
  struct Case {
    const char* what;
    std::function<void(Lighting&)> apply;
  };
  const Case cases[] = {
      {"pipeline", [](Lighting& t) { t.renderer_->pipeline.shadows = false; }},
      {"camera", [](Lighting& t) { t.camera_->renderShadows = false; }},
      {"light", [](Lighting& t) { t.sun_->shadows = false; }},
      {"renderer casts none", [](Lighting& t) { t.cube_->castShadows = false; }},
      {"ground receives none",
       [](Lighting& t) { t.engine_.FindObjectsOfType<eng::MeshRenderer>().front()->receiveShadows = false; }},
  };
  // One switch is turned off at a time and all are turned back on after the check. Without that,
  // an earlier switch would hide a later one that does nothing.
  for (const Case& c : cases) {
    c.apply(*this);
    float shadow = Brightness(PixelAtWorld(DrawAndRead(), kInShadow));
    EXPECT_NEAR(shadow, open, 0.06f) << c.what;
    renderer_->pipeline.shadows = camera_->renderShadows = sun_->shadows = cube_->castShadows = true;
    for (auto* renderer : engine_.FindObjectsOfType<eng::MeshRenderer>()) renderer->receiveShadows = true;
  }
}

TEST_F(Lighting, WithNothingCastingThePictureIsTheOneWithoutShadows) {
  // The ground must stop casting as well, or the shadow pass would still have something to draw.
  for (auto* renderer : engine_.FindObjectsOfType<eng::MeshRenderer>()) renderer->castShadows = false;
  const auto nothingCasts = DrawAndRead();
  EXPECT_EQ(renderer_->stats().shadowDrawCalls, 0);
  renderer_->pipeline.shadows = false;
  EXPECT_TRUE(DrawAndRead() == nothingCasts);
}

TEST_F(Lighting, AMapDrawnAgainWhereCastersChangedIsTheMapDrawnWhole) {
  auto small = eng::MeshBuilder::RoundedBox({0.6f, 0.6f, 0.6f}, 0.1f);
  auto red = std::make_shared<eng::Material>(eng::Rgb(0xe04040));
  std::vector<eng::MeshRenderer*> row;
  row.reserve(4);
  // Four boxes in a row at x = -3, -1, 1 and 3, so that a change to one leaves others in the map
  // untouched.
  for (int i = 0; i < 4; ++i) row.push_back(&AddMesh(small, red, {-3.0f + 2.0f * static_cast<float>(i), 0.3f, -2}));
  const auto before = DrawAndRead();
  EXPECT_TRUE(DrawAndRead() == before);
  EXPECT_EQ(renderer_->stats().shadowDrawCalls, 0) << "nothing changed, so the map is kept";

  // A caster moves, one vanishes and one appears. The map must lose the old shadows as well as
  // gain the new ones, and a stale patch would make the final comparison with a fully drawn map
  // fail.
  cube_->transform().SetPosition({0.8f, 1, 0.4f});
  row[1]->object().SetActive(false);
  AddMesh(small, red, {2.5f, 0.3f, 1.5f});
  const auto inParts = DrawAndRead();
  EXPECT_GT(renderer_->stats().shadowDrawCalls, 0);
  EXPECT_FALSE(inParts == before);
  renderer_->Quit();  // drops the map, so the next frame draws it whole
  EXPECT_TRUE(DrawAndRead() == inParts);
}

TEST_F(Lighting, FogFadesDistantPixels) {
  // Taken before fog is switched on; both the near surface and the ground without fog are compared
  // with it.
  auto clear = DrawAndRead();
  renderer_->environment.fog = {
      .enabled = true, .mode = eng::FogMode::Linear, .color = {1, 0, 0, 1}, .start = 8, .end = 20};
  auto linear = DrawAndRead();
  eng::Color far = PixelAtWorld(linear, kFarGround);
  EXPECT_GT(far.r, far.g + 0.3f) << "distant ground takes the fog's colour";
  EXPECT_NEAR(Brightness(PixelAtWorld(linear, kCubeTop)), Brightness(PixelAtWorld(clear, kCubeTop)), 0.03f)
      << "near surfaces are left alone";
  renderer_->environment.fog.mode = eng::FogMode::Exponential;
  renderer_->environment.fog.density = 0.2f;
  eng::Color exp = PixelAtWorld(DrawAndRead(), kFarGround);
  EXPECT_GT(exp.r, exp.g + 0.3f);
  // A material clear of fog stays as it is in every mode.
  ground_->fog = false;
  for (eng::FogMode mode : {eng::FogMode::Linear, eng::FogMode::Exponential, eng::FogMode::ExponentialSquared}) {
    renderer_->environment.fog.mode = mode;
    EXPECT_LT(glm::distance(PixelAtWorld(DrawAndRead(), kFarGround), PixelAtWorld(clear, kFarGround)), 0.02f);
  }
}

TEST_F(Lighting, QualityLevelChangesWhatIsDrawn) {
  renderer_->SetQualityLevel(2);
  auto high = DrawAndRead();
  renderer_->SetQualityLevel(0);  // no shadows, three-quarter resolution
  auto low = DrawAndRead();
  EXPECT_GT(Brightness(PixelAtWorld(low, kInShadow)), Brightness(PixelAtWorld(high, kInShadow)) + 0.15f);
  int changed = 0;
  // Steps over the RGBA bytes a pixel at a time and compares blue. The bytes are promoted to int
  // before subtracting, so a negative difference is handled by abs. Differences up to 8 are
  // ignored.
  for (std::size_t i = 0; i < high.size(); i += 4) changed += std::abs(high[i + 2] - low[i + 2]) > 8;
  EXPECT_GT(changed, 100);
  EXPECT_EQ(renderer_->qualityLevel(), 0);
  renderer_->SetQualityLevel(99);
  EXPECT_EQ(renderer_->qualityLevel(), 2) << "clamped to the list";
}

// Smoothing blends pixels across the cube's silhouette and leaves flat areas as they were.
TEST_F(Lighting, SmoothEdgesBlendOnlyAcrossEdges) {
  // The two levels differ, apart from their names, only in the last flag, so any change in the
  // picture comes from smoothing.
  renderer_->qualityLevels = {{"Sharp", 0, 1, 60, 0, 1, false}, {"Smooth", 0, 1, 60, 0, 1, true}};
  renderer_->SetQualityLevel(0);
  const auto sharp = DrawAndRead();
  renderer_->SetQualityLevel(1);
  const auto smooth = DrawAndRead();
  const int width = display_->width(), height = display_->height();
  // Integer brightness with weights 2, 5 and 1 out of 8, so white stays 255 and pure red gives 510
  // / 8 = 63. Green counts most, as it does for the eye.
  auto luma = [&](const std::vector<std::uint8_t>& rgba, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (p[0] * 2 + p[1] * 5 + p[2]) / 8;
  };
  // A pixel lies on an edge when a neighbour of the sharp picture differs clearly from it.
  auto nearEdge = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (std::abs(luma(sharp, x, y) - luma(sharp, x + dx, y + dy)) > 12) return true;
      }
    }
    return false;
  };
  int blended = 0, strayed = 0;
  // The outermost pixels are left out because nearEdge reads their neighbours.
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      // Differences of up to 3 count as unchanged. The rest are sorted by whether the sharp
      // picture has an edge there; a single change in a flat area fails the test.
      if (std::abs(luma(sharp, x, y) - luma(smooth, x, y)) <= 3) continue;
      nearEdge(x, y) ? ++blended : ++strayed;
    }
  }
  EXPECT_GT(blended, 40) << "the silhouette is softened";
  EXPECT_EQ(strayed, 0) << "nothing away from an edge changes";
  EXPECT_EQ(PixelAtWorld(sharp, kCubeTop), PixelAtWorld(smooth, kCubeTop));
}

TEST_F(Lighting, MaterialTextureOffsetAndScroll) {
  // Left half black, right half white; an offset of half the texture swaps them.
  auto texture = std::make_shared<eng::Texture>(2, 1, eng::TextureFormat::RGBA32, false);
  texture->SetPixel(0, 0, eng::colors::kBlack);
  texture->SetPixel(1, 0, eng::colors::kWhite);
  // Point filtering keeps the texels pure black and white; blending between them would blur the
  // limits checked below.
  texture->SetFilterMode(eng::FilterMode::Point);
  texture->Apply();
  ground_->mainTexture = texture;
  // Unlit, so that neither the sun nor the cube's shadow alters the brightness read.
  ground_->unlit = true;
  const eng::Vec3 left{-3, 0, -2};  // u about 0.43 on the 40-unit plane: the black texel
  float before = Brightness(PixelAtWorld(DrawAndRead(), left));
  // u is (-3 + 20) / 40 = 0.425, in the left texel; adding 0.5 gives 0.925, in the right one.
  ground_->mainTextureOffset = {0.5f, 0};
  float shifted = Brightness(PixelAtWorld(DrawAndRead(), left));
  EXPECT_LT(before, 0.1f);
  EXPECT_GT(shifted, 0.7f);
  // Cleared so that the scroll alone moves the texture: 0.5 a second for one second is the same
  // half-texture shift.
  ground_->mainTextureOffset = {0, 0};
  ground_->textureScroll = {0.5f, 0};  // half a texture a second
  engine_.RunFor(1.0);
  EXPECT_GT(Brightness(PixelAtWorld(DrawAndRead(), left)), 0.7f) << "scrolled by game time";
}

TEST_F(Lighting, PostProcessingDarkensTheCorners) {
  // Set before both pictures, so they differ only by post-processing.
  camera_->clearColor = {0.8f, 0.8f, 0.8f, 1};
  auto plain = DrawAndRead();
  camera_->postProcessing = true;
  auto graded = DrawAndRead();
  // Compared close to the corner, where the darkening must show.
  EXPECT_LT(Brightness(PixelAt(graded, {1, 1})), Brightness(PixelAt(plain, {1, 1})) - 0.05f);
}

TEST_F(Lighting, CameraKeepsDepthAndColourCopiesWhenAsked) {
  DrawAndRead();
  EXPECT_FALSE(camera_->depthTexture());
  EXPECT_FALSE(camera_->colorTexture());
  camera_->requiresDepthTexture = true;
  camera_->requiresColorTexture = eng::CameraTextureOption::On;
  // The copies are made while drawing, so a frame has to follow the request before they can be
  // read.
  DrawAndRead();
  ASSERT_TRUE(camera_->depthTexture());
  ASSERT_TRUE(camera_->colorTexture());
  EXPECT_EQ(camera_->colorTexture()->width(), display_->width());
  EXPECT_NE(camera_->depthTexture()->glName(), 0u);
}

}  // namespace
}  // namespace render_test
