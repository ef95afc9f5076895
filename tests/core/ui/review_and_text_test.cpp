#include <gtest/gtest.h>

#include "core/ui/quib_ui_manager.h"
#include "core/ui/quib_ui_text.h"
#include "core/ui/quib_ui_window_review.h"
#include "engine/ui/text/label.h"
#include "support/engine_run.h"

namespace {

TEST(QuibUIText, TakesTheConfiguredFontWhenTheManagerExists) {
  test::EngineRun run;
  auto settings = std::make_shared<core::QuibUiManagerSettings>();
  settings->fontAsset = eng::ui::Typeface::Icons;
  run.engine.resources().Add("QuibUiManagerSettings", settings);
  run.Open();
  auto& early = run.engine.CreateObject("Early");
  auto& earlyLabel = early.AddComponent<eng::ui::Label>();
  early.AddComponent<core::QuibUIText>();
  run.engine.Frame();  // no manager yet: the font stays
  EXPECT_EQ(earlyLabel.typeface, eng::ui::Typeface::Text);

  core::QuibUiManager::InstantiateSingleton(true);
  run.engine.Frame();
  auto& later = run.engine.CreateObject("Later");
  auto& laterLabel = later.AddComponent<eng::ui::Label>();
  later.AddComponent<core::QuibUIText>();
  run.engine.Frame();
  EXPECT_EQ(laterLabel.typeface, eng::ui::Typeface::Icons);
}

TEST(QuibUiWindowReview, LightsTheFirstStarsAndStartsDark) {
  test::EngineRun run;  // a desktop: no store to open for a high rating
  run.Open();
  auto& window = run.engine.CreateObject("Review");
  window.SetActive(false);
  auto& review = window.AddComponent<core::QuibUiWindowReview>();
  review.starEnabled.texture = std::make_shared<eng::ui::Texture>(1, 1, eng::ui::Texture::Format::Rgba8);
  review.starDisable.texture = std::make_shared<eng::ui::Texture>(1, 1, eng::ui::Texture::Format::Rgba8);
  for (int i = 0; i < 5; ++i) {
    review.stars.emplace_back(&run.engine.CreateObject("Star", &window.transform()).AddComponent<eng::ui::Image>());
  }
  review.ShowEnabledStar(5);
  window.SetActive(true);  // enabling shows no stars lit
  for (auto& star : review.stars) EXPECT_EQ(star->sprite.texture, review.starDisable.texture);
  review.ShowEnabledStar(4);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(review.stars[static_cast<std::size_t>(i)]->sprite.texture,
              i < 4 ? review.starEnabled.texture : review.starDisable.texture);
  }
  EXPECT_TRUE(run.log.warnings.empty());
}

}  // namespace
