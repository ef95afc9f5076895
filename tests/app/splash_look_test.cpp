#include <gtest/gtest.h>

#include <cstdlib>

#include "app/application.h"
#include "core/splash/quib_splash_screen.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/render/resources/screen_capture.h"
#include "support/assets.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

struct Pixel {
  int r, g, b;
};

// The splash as a player sees it, drawn offscreen: sea, title and the Russian progress line.
// QUIB_SHOTS names a folder to keep the picture in.
TEST(SplashLook, ShowsTheSeaTheTitleAndTheProgressLine) {
  test::LogCapture log;
  test::TempDir data;
  eng::EngineConfig config;
  config.dataDir = data.path();
  config.assetsDir = test::AssetsDir();
  app::ApplicationOptions options;
  options.window = true;
  options.display = {.width = 540, .height = 960, .resizable = false, .offscreen = true, .samples = 0, .vsync = false};
  app::Application application(config, options);
  auto& engine = application.engine();

  std::vector<std::uint8_t> pixels;
  auto capture = [&]() -> eng::Task<> {
    while (true) {
      co_await eng::EndOfFrame{};
      auto* splash = engine.FindObjectOfType<core::QuibSplashScreen>();
      if (splash && splash->textLoaded->text() == "Загрузка завершена!") break;
    }
    pixels = eng::ScreenCapture::ReadPixels(0, 0, 540, 960);
    if (const char* shots = std::getenv("QUIB_SHOTS"))
      eng::ScreenCapture::WritePng(std::filesystem::path(shots) / "splash.png");
  };
  auto captured = capture();
  for (int frame = 0; frame < 120 && pixels.empty(); ++frame) engine.Frame();
  ASSERT_FALSE(pixels.empty());
  auto at = [&](int x, int y) {
    auto* p = &pixels[(static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4];
    return Pixel{p[0], p[1], p[2]};
  };
  auto count = [&](int y0, int y1, auto match) {
    int found = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = 0; x < 540; x += 2) found += match(at(x, y));
    }
    return found;
  };
  Pixel corner = at(10, 950);
  EXPECT_NEAR(corner.r, 0x58, 12);
  EXPECT_NEAR(corner.g, 0xdb, 12);
  EXPECT_NEAR(corner.b, 0xe6, 12);
  // The title sits in the upper middle: white "QUIB", gold "ARENA", ink outlines.
  auto white = [](Pixel p) { return p.r > 240 && p.g > 240 && p.b > 240; };
  auto gold = [](Pixel p) { return p.r > 240 && p.g > 180 && p.g < 225 && p.b < 90; };
  auto ink = [](Pixel p) { return p.r < 50 && p.g < 60 && p.b > 60 && p.b < 110; };
  EXPECT_GT(count(600, 740, white), 1500);
  EXPECT_GT(count(480, 600, gold), 1500);
  EXPECT_GT(count(450, 760, ink), 1500);
  // The progress line near the bottom shows its Cyrillic letters in white on ink.
  EXPECT_GT(count(130, 190, white), 200);
  EXPECT_GT(count(130, 190, ink), 200);
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

}  // namespace
