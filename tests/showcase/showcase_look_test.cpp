#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "core/ui/quib_tab_bar_navigation.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/render/resources/screen_capture.h"
#include "showcase/application.h"
#include "showcase/options.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

struct Pixel {
  int r, g, b;
};

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// The showcase drawn offscreen at 540 x 960. QUIB_SHOTS names a folder to keep the pictures in.
class ShowcaseLook : public ::testing::Test {
 protected:
  ShowcaseLook() {
    eng::EngineConfig config;
    config.dataDir = data.path();
    config.assetsDir = showcase::SourceAssets();
    showcase::Application::Options options;
    options.window = true;
    options.display = {
        .width = kWidth, .height = kHeight, .resizable = false, .offscreen = true, .samples = 0, .vsync = false};
    application = std::make_unique<showcase::Application>(config, options);
    application->engine().RunFor(2);
  }

  /// Shows the page, lets the strip settle there and reads the drawn frame.
  void Show(int page, const char* shot) {
    auto& engine = application->engine();
    auto& navigation = *engine.FindObjectOfType<core::QuibTabBarNavigation>();
    if (navigation.SelectedPageId() != page) {
      navigation.SetActiveWindow(page);
      engine.RunFor(1.2);
    }
    auto capture = [&]() -> eng::Task<> {
      co_await eng::EndOfFrame{};
      pixels = eng::ScreenCapture::ReadPixels(0, 0, kWidth, kHeight);
      if (const char* shots = std::getenv("QUIB_SHOTS"))
        eng::ScreenCapture::WritePng(std::filesystem::path(shots) / (std::string(shot) + ".png"));
    };
    auto captured = capture();
    engine.Frame();
    ASSERT_FALSE(pixels.empty());
  }
  /// Pixels matching within a band of rows, counted from the bottom of the screen.
  int Count(int y0, int y1, const std::function<bool(Pixel)>& match) const {
    int found = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = 0; x < kWidth; x += 2) {
        const auto* p = &pixels[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
        found += match({p[0], p[1], p[2]});
      }
    }
    return found;
  }

  test::LogCapture log;
  test::TempDir data;
  std::unique_ptr<showcase::Application> application;
  std::vector<std::uint8_t> pixels;
};

bool Near(Pixel p, int r, int g, int b, int tolerance = 14) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// A page stands on the sea under its outlined white title, with white cards and the ink tab
// bar below; on the graphics page the sea clears, so the stage shows between the readouts and
// the switches, and it covers the stage again on the way back.
TEST_F(ShowcaseLook, PagesStandOnTheSeaAndTheGraphicsPageShowsTheToy) {
  auto white = [](Pixel p) { return p.r > 245 && p.g > 245 && p.b > 245; };
  auto sea = [](Pixel p) { return Near(p, 0x58, 0xdb, 0xe6); };
  auto ink = [](Pixel p) { return Near(p, 0x1d, 0x25, 0x52); };
  auto player = [](Pixel p) { return p.b > 150 && p.r < 90 && p.g > 60 && p.g < 170; };
  auto grass = [](Pixel p) { return p.g > 150 && p.r > 80 && p.r < 170 && p.b < 120; };

  Show(0, "settings");
  EXPECT_GT(Count(830, 890, white), 1500);   // the title
  EXPECT_GT(Count(830, 890, ink), 1500);     // its outline
  EXPECT_GT(Count(500, 800, white), 20000);  // the settings card
  EXPECT_GT(Count(900, 960, sea), 3000);
  EXPECT_GT(Count(0, 100, ink), 15000);  // the tab bar
  EXPECT_LT(Count(420, 720, player), 200);

  Show(3, "graphics");
  EXPECT_GT(Count(420, 720, player), 3000);
  EXPECT_GT(Count(420, 720, grass), 1000);
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

}  // namespace
