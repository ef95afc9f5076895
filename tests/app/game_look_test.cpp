#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "engine/render/resources/screen_capture.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_ability_icons.h"
#include "game/ui/tn_ability_panel.h"
#include "game/ui/tn_game_ui.h"
#include "support/assets.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

struct Pixel {
  int r, g, b;
};

/// The game's windows drawn offscreen at a phone's shape and a wide one. QUIB_SHOTS names a
/// folder to keep the pictures in.
class GameLook : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  GameLook() {
    eng::EngineConfig config;
    config.dataDir = data.path();
    config.assetsDir = test::AssetsDir();
    // Few frames: each one is drawn in full, in software.
    config.simulatedFrameSeconds = 1.0 / 15.0;
    app::ApplicationOptions options;
    options.window = true;
    options.display = {
        .width = Width(), .height = Height(), .resizable = false, .offscreen = true, .samples = 0, .vsync = false};
    application = std::make_unique<app::Application>(config, options);
    engine().RunFor(2);
  }

  int Width() const { return GetParam().first; }
  /// How many pixels a count made at 540 x 960 becomes in this window.
  float Area() const {
    const float scale = std::min(static_cast<float>(Width()) / 540, static_cast<float>(Height()) / 960);
    return scale * scale;
  }
  int Height() const { return GetParam().second; }
  eng::Engine& engine() { return application->engine(); }
  game::TNGameUI& Ui() { return *engine().FindObjectOfType<game::TNGameUI>(); }

  /// Draws a frame, keeps its picture under `name` and reads it.
  void Capture(const std::string& name) {
    engine().RunFrames(1);
    pixels = eng::ScreenCapture::ReadPixels(0, 0, Width(), Height());
    if (const char* shots = std::getenv("QUIB_SHOTS")) {
      eng::ScreenCapture::WritePng(std::filesystem::path(shots) /
                                   (name + "-" + std::to_string(Width()) + "x" + std::to_string(Height()) + ".png"));
    }
  }
  /// Pixels matching in the rows from `top` to `bottom`, counted from the top of the window.
  template <typename Match>
  int Count(int top, int bottom, Match match) const {
    int found = 0;
    for (int y = Height() - bottom; y < Height() - top; ++y) {
      for (int x = 0; x < Width(); x += 2) {
        const auto* p = &pixels[(static_cast<std::size_t>(y) * Width() + static_cast<std::size_t>(x)) * 4];
        found += match(Pixel{p[0], p[1], p[2]});
      }
    }
    return found;
  }

  test::LogCapture log;
  test::TempDir data;
  std::unique_ptr<app::Application> application;
  std::vector<std::uint8_t> pixels;
};

bool Gold(Pixel p) { return p.r > 235 && p.g > 170 && p.g < 215 && p.b < 90; }
bool Coral(Pixel p) { return p.r > 235 && p.g > 70 && p.g < 100 && p.b > 95 && p.b < 130; }

// The lobby, the shop with its cards and a countdown, and the win with its stars and confetti.
TEST_P(GameLook, ShopAndWinShowTheirPictures) {
  Capture("lobby");
  auto& manager = *Ui().gameManager;
  manager.StartGame();
  engine().RunFor(0.3);
  Capture("tutorial");
  manager.CompleteTutorial();
  engine().RunFor(0.5);
  Ui().ShowShop();
  engine().RunFor(0.6);
  Capture("shop");
  // The three cards stand in the middle of the window, the middle one in the player's blue.
  auto blue = [](Pixel p) { return p.r < 70 && p.g > 120 && p.g < 160 && p.b > 235; };
  EXPECT_GT(Count(Height() / 2 - 100, Height() / 2 + 100, blue), 2000 * Area());

  Ui()._abilityPanel->_icons.at(0)->Click();
  engine().RunFor(0.6);
  Capture("countdown");

  manager.SetGameState(game::TNGameState::LevelComplete);
  Ui().ShowStatistic(1.2f, 0.7f);
  Ui().AddExperience(23, game::StateAddExperience::Add);
  engine().RunFor(0.8);
  Capture("win");
  // Gold stars over the title and confetti of several colours above the card.
  EXPECT_GT(Count(0, Height() / 4, Gold), 3000 * Area());
  EXPECT_GT(Count(0, Height() / 2, Coral), 40 * Area());
  engine().RunFor(1.2);
  Ui().ShowStatistic(0.4f, 0.9f);
  Capture("defeat");
  EXPECT_LT(Count(0, Height() / 4, Gold), 300 * Area());
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

INSTANTIATE_TEST_SUITE_P(Windows, GameLook, ::testing::Values(std::pair{540, 960}, std::pair{1280, 720}));

}  // namespace
