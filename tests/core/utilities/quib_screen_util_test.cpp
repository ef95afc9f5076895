/*
 * Takes screenshots through a real engine and checks their size, format, colour and moment of
 * delivery. A request only registers a callback; the picture arrives while a later engine frame
 * runs, so the tests ask first, then step the engine, then look at the texture. The camera clears
 * the whole window to one colour, which lets a test judge a picture by comparing its pixels with
 * that colour.
 */
#include "core/utilities/quib_screen_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/resources/render_target.h"

namespace {

using core::QuibScreenUtil;

/// An offscreen window of 64 x 32 pixels drawn by the real renderer, with one camera that only
/// clears to its colour.
class ScreenUtil : public ::testing::Test {
 protected:
  // The renderer is built on the display, so the display is added and opened first. The scene's
  // own setup is empty; the camera is created by hand once the scene is loaded, and starts out
  // red.
  ScreenUtil() : engine_({}) {
    auto& display = engine_.Add(std::make_unique<eng::Display>(
        eng::DisplayConfig{.width = 64, .height = 32, .resizable = false, .offscreen = true, .vsync = false}));
    display.Open();
    engine_.Add(std::make_unique<eng::Renderer>(display));
    engine_.scenes().Register({"Main", "", [](eng::Scene&) {}});
    engine_.scenes().LoadNow("Main");
    auto& object = engine_.CreateObject("Camera");
    camera_ = &object.AddComponent<eng::Camera>();
    camera_->clearColor = {1, 0, 0, 1};
  }

  bool HasObject(const std::string& name) {
    for (eng::SceneObject* object : engine_.scenes().active()->rootObjects()) {
      if (object->name() == name) return true;
    }
    return false;
  }

  // The tolerance of 0.01 leaves room for 8-bit channels, whose step is 1/255, about 0.004. Alpha
  // is not compared. A failed ASSERT leaves this helper but not the test that called it.
  static void ExpectEveryPixel(const eng::Texture& texture, const eng::Color& color) {
    for (const eng::Color& pixel : texture.GetPixels()) {
      ASSERT_NEAR(pixel.r, color.r, 0.01f);
      ASSERT_NEAR(pixel.g, color.g, 0.01f);
      ASSERT_NEAR(pixel.b, color.b, 0.01f);
    }
  }

  eng::Engine engine_;
  eng::Camera* camera_ = nullptr;
};

TEST_F(ScreenUtil, FullScreenshotsComeInRgb24AtTheScreenSize) {
  // None of these caps is below the longer side of 64: zero means no cap, 64 just fits and 100 is
  // larger, so the picture keeps its full size and stays RGB24.
  for (int maxSize : {0, 64, 100}) {
    SCOPED_TRACE(maxSize);
    std::shared_ptr<eng::Texture> shot;
    QuibScreenUtil::TakeScreenshot(maxSize, [&](std::shared_ptr<eng::Texture> texture) { shot = std::move(texture); });
    EXPECT_EQ(shot, nullptr);  // delivered after this frame's drawing
    engine_.Frame();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->height(), 32);
    EXPECT_EQ(shot->format(), eng::TextureFormat::RGB24);
    ExpectEveryPixel(*shot, {1, 0, 0, 1});
  }
}

TEST_F(ScreenUtil, TheUncappedOverloadReadsTheDrawnFrame) {
  camera_->clearColor = {0, 0, 1, 1};
  std::shared_ptr<eng::Texture> shot;
  QuibScreenUtil::TakeScreenshot([&](std::shared_ptr<eng::Texture> texture) { shot = std::move(texture); });
  engine_.Frame();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 64);
  ExpectEveryPixel(*shot, {0, 0, 1, 1});
}

TEST_F(ScreenUtil, ACappedScreenshotShrinksItsLongerSideInRgba32) {
  std::shared_ptr<eng::Texture> shot;
  // The longer side goes from 64 to 16, a quarter, so the height goes from 32 to 8.
  QuibScreenUtil::TakeScreenshot(16, [&](std::shared_ptr<eng::Texture> texture) { shot = std::move(texture); });
  engine_.Frame();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 16);
  EXPECT_EQ(shot->height(), 8);
  EXPECT_EQ(shot->format(), eng::TextureFormat::RGBA32);
  ExpectEveryPixel(*shot, {1, 0, 0, 1});
}

TEST_F(ScreenUtil, ACameraScreenshotRendersThatCameraOnceAndCleansUp) {
  camera_->clearColor = {0, 1, 0, 1};
  std::shared_ptr<eng::Texture> shot;
  int calls = 0;
  QuibScreenUtil::TakeScreenshot(*camera_, [&](std::shared_ptr<eng::Texture> texture) {
    shot = std::move(texture);
    ++calls;
  });
  // The helper object exists as soon as the request returns. Running three frames gives a repeated
  // capture the chance to raise `calls` above one, and the object must be gone by then.
  EXPECT_TRUE(HasObject("HxScreenshot"));
  engine_.RunFrames(3);
  EXPECT_EQ(calls, 1);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 64);
  EXPECT_EQ(shot->height(), 32);
  EXPECT_EQ(shot->format(), eng::TextureFormat::RGB24);
  ExpectEveryPixel(*shot, {0, 1, 0, 1});
  EXPECT_EQ(camera_->targetTexture, nullptr);
  EXPECT_EQ(eng::RenderTarget::Active(), nullptr);
  EXPECT_FALSE(HasObject("HxScreenshot"));
}

}  // namespace
