/*
 * Checks drawing into offscreen targets and reading pixels back, on the real renderer of the
 * shared fixture. The tests render or blit into a target, make it the active one, read it, and
 * then set the active target back to null so that later reads see the window again. Others read
 * the window itself, at the end of a frame or partly past its edge, and compare the result with a
 * direct read or a PNG round trip.
 */
#include "engine/async/waits.h"
#include "engine/render/resources/image_file.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using Targets = RenderTest;

// The tolerance of 0.02 is about five steps of an 8-bit channel, enough for rounding but not for a
// wrong colour.
void ExpectNear(const eng::Color& actual, const eng::Color& expected, const char* what) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], 0.02f) << what << " channel " << c;
}

TEST_F(Targets, CameraRendersIntoATargetThatReadsBack) {
  BuildCubeScene();
  auto target = std::make_shared<eng::RenderTarget>(64, 48, 24, 4);
  camera_->targetTexture = target;
  camera_->clearColor = {1, 0, 0, 1};
  camera_->Render();
  // Capture takes no source argument and reads the active target, so this must come first.
  eng::RenderTarget::SetActive(target.get());
  auto texture = eng::ScreenCapture::Capture(eng::TextureFormat::RGBA32);
  eng::RenderTarget::SetActive(nullptr);
  ASSERT_EQ(texture->width(), 64);
  ASSERT_EQ(texture->height(), 48);
  // Rows count from the bottom, so row 47 of 48 is the top one.
  ExpectNear(texture->GetPixel(0, 47), {1, 0, 0, 1}, "sky corner is the clear colour");
  eng::Color middle = texture->GetPixel(32, 24);
  EXPECT_GT(middle.b, middle.r) << "the blue cube in the middle";
  // The target's texture can be drawn by a material, as render-to-texture content does.
  EXPECT_NE(target->texture()->glName(), 0u);
  // The captured copy above can be read pixel by pixel, but the target's own texture refuses.
  EXPECT_THROW(target->texture()->GetPixel(0, 0), std::logic_error);
}

TEST_F(Targets, BlitScalesATextureIntoATarget) {
  auto source = std::make_shared<eng::Texture>(2, 2, eng::TextureFormat::RGBA32, false);
  source->SetPixels(std::vector<eng::Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}});
  // Without point filtering the four texels would blend into each other when stretched to 4 by 4
  // pixels each.
  source->SetFilterMode(eng::FilterMode::Point);
  source->Apply();
  eng::RenderTarget target(8, 8, 0);
  target.Blit(*source);
  eng::RenderTarget::SetActive(&target);
  auto pixels = eng::ScreenCapture::ReadPixels(0, 0, 8, 8);
  eng::RenderTarget::SetActive(nullptr);
  auto at = [&](int x, int y) {
    // Pixel (6, 1) starts at byte (1 * 8 + 6) * 4 = 56.
    const std::uint8_t* p = pixels.data() + (y * 8 + x) * 4;
    return eng::Color(p[0], p[1], p[2], p[3]) / 255.0f;
  };
  ExpectNear(at(1, 1), {1, 0, 0, 1}, "bottom left");
  ExpectNear(at(6, 1), {0, 1, 0, 1}, "bottom right");
  ExpectNear(at(1, 6), {0, 0, 1, 1}, "top left");
  ExpectNear(at(6, 6), {1, 1, 1, 1}, "top right");
}

TEST_F(Targets, ScreenReadAtTheEndOfTheFrameRoundTripsThroughPng) {
  BuildCubeScene();
  std::shared_ptr<eng::Texture> shot;
  auto& holder = engine_.CreateObject("Shooter").AddComponent<eng::Component>();
  // The lambda object is gone after this statement, while the routine runs on into the next frame.
  // It therefore captures nothing and takes the result as a parameter, which the coroutine keeps;
  // shot itself must outlive the frame.
  holder.StartRoutine([](std::shared_ptr<eng::Texture>& out) -> eng::Routine {
    co_await eng::EndOfFrame{};
    out = eng::ScreenCapture::Capture();
  }(shot));
  engine_.Frame();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->format(), eng::TextureFormat::RGB24);
  EXPECT_EQ(shot->width(), display_->width());
  // The window's pixels, read back bottom row first, match the capture.
  auto direct = DrawAndRead();
  eng::Color sky = shot->GetPixel(5, display_->height() - 5);
  ExpectNear(sky, PixelAt(direct, {5, static_cast<float>(display_->height() - 5)}), "sky");

  auto png = shot->EncodePng();
  auto decoded = eng::Texture::FromBytes(png);
  ASSERT_TRUE(decoded);
  // The capture had no alpha channel, yet the decoded image has four channels.
  EXPECT_EQ(decoded->format(), eng::TextureFormat::RGBA32);
  // Two opposite corners and the centre of the 160 by 120 window.
  for (auto [x, y] : {std::pair{0, 0}, {80, 60}, {159, 119}}) {
    ExpectNear(decoded->GetPixel(x, y), shot->GetPixel(x, y), "png keeps the pixel");
  }
}

TEST_F(Targets, ReadsOutsideTheSourceAreZero) {
  BuildCubeScene();
  renderer_->Draw();
  // Starts at column 158 and asks for four, so columns 158 and 159 are inside and 160 and 161 are
  // past the edge.
  auto pixels = eng::ScreenCapture::ReadPixels(display_->width() - 2, 0, 4, 1);
  EXPECT_EQ(pixels[3], 255);  // inside: opaque
  EXPECT_EQ(pixels[2 * 4 + 3], 0);
  EXPECT_EQ(pixels[3 * 4 + 3], 0);
}

}  // namespace
}  // namespace render_test
