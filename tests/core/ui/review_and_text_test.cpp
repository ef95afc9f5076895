/*
 * Checks which typeface a text component gives its label, which address a star rating opens, and
 * how the review window's stars follow a press. The tests build their own engine runs and register
 * settings under the name the code looks them up by. Where a rating can open something, a
 * recording link opener puts the address in a local vector, and the assertions compare that whole
 * vector. Settings and opener have to be in place before the rating call, which uses them at once.
 */
#include <gtest/gtest.h>

#include "core/ui/quib_review.h"
#include "core/ui/quib_ui_manager.h"
#include "core/ui/quib_ui_text.h"
#include "core/ui/quib_ui_window_review.h"
#include "engine/host/open_url.h"
#include "engine/ui/text/label.h"
#include "platform/services/services.h"
#include "support/assets.h"
#include "support/engine_run.h"
#include "support/recording_link_opener.h"

namespace {

// Loads the settings from the JSON in the assets directory, so the addresses written out in the
// rating test have to match that file exactly.
std::shared_ptr<core::QuibReviewSettings> ShippedReviewSettings() {
  return core::QuibReviewSettings::LoadFromFile(test::AssetsDir() / "settings" / "QuibReviewSettings.json");
}

TEST(QuibUIText, TakesTheConfiguredFontWhenTheManagerExists) {
  test::EngineRun run;
  auto settings = std::make_shared<core::QuibUiManagerSettings>();
  // Icons differs from the Text typeface a label starts with, so the assertions can tell a
  // configured label from an untouched one.
  settings->fontAsset = eng::ui::Typeface::Icons;
  run.engine.resources().Add("QuibUiManagerSettings", settings);
  run.Open();
  auto& early = run.engine.CreateObject("Early");
  auto& earlyLabel = early.AddComponent<eng::ui::Label>();
  early.AddComponent<core::QuibUIText>();
  run.engine.Frame();  // no manager yet: the font stays
  EXPECT_EQ(earlyLabel.typeface, eng::ui::Typeface::Text);

  // The second label is created after the manager has had a frame, which is why it gets the
  // configured font while the first one kept its own.
  core::QuibUiManager::InstantiateSingleton(true);
  run.engine.Frame();
  auto& later = run.engine.CreateObject("Later");
  auto& laterLabel = later.AddComponent<eng::ui::Label>();
  later.AddComponent<core::QuibUIText>();
  run.engine.Frame();
  EXPECT_EQ(laterLabel.typeface, eng::ui::Typeface::Icons);
}

// With the shipped links, 1 to 3 stars open the feedback page and 4 or 5 the store of the
// phone the game runs on; other ratings, and a high one where there is no store, open nothing.
TEST(QuibReview, RatingsOpenTheFeedbackLinkOrThePhonesStore) {
  using eng::PlatformKind;
  const std::string feedback = "https://example.com/arena/feedback";
  const std::string android = "market://details?id=com.quib.arena";
  const std::string iphone = "itms-apps://apps.example.com/app/id6500000000?action=write-review";
  struct Case {
    PlatformKind platform;
    int rating;
    std::string opened;
  };
  // The cases sit on both sides of the border between 3 and 4 and just outside the range at 0 and
  // 6. Desktop shows the split most clearly: 1 star still opens the feedback page, 5 stars open
  // nothing.
  for (const Case& c : {
           Case{PlatformKind::Android, 1, feedback},
           Case{PlatformKind::Android, 3, feedback},
           Case{PlatformKind::Android, 4, android},
           Case{PlatformKind::Android, 5, android},
           Case{PlatformKind::Android, 0, ""},
           Case{PlatformKind::Android, 6, ""},
           Case{PlatformKind::Android, -1, ""},
           Case{PlatformKind::IPhone, 2, feedback},
           Case{PlatformKind::IPhone, 3, feedback},
           Case{PlatformKind::IPhone, 4, iphone},
           Case{PlatformKind::IPhone, 5, iphone},
           Case{PlatformKind::Desktop, 1, feedback},
           Case{PlatformKind::Desktop, 5, ""},
           Case{PlatformKind::Editor, 4, ""},
       }) {
    // The platform is fixed when the run is built, so each case needs a run, settings and opener
    // of its own.
    test::EngineRun run({.platform = c.platform});
    run.engine.resources().Add(core::QuibReviewSettings::kResourceName, ShippedReviewSettings());
    std::vector<std::string> opened;
    plat::Services::Current().SetLinkOpener(std::make_unique<test::RecordingLinkOpener>(opened));
    core::QuibReview::ResultRating(c.rating);
    // A case without an address expects an empty list, not a list with one blank entry. Comparing
    // whole lists also catches an address opened twice.
    auto expected = c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened};
    EXPECT_EQ(opened, expected) << "rating " << c.rating << " on platform " << static_cast<int>(c.platform);
  }
  // The system's opener takes both kinds of address.
  EXPECT_EQ(eng::CheckUrl(feedback), eng::UrlScheme::Https);
  EXPECT_EQ(eng::CheckUrl(iphone), eng::UrlScheme::ItmsApps);
}

// A star press lights that many stars and rates with their count; enabling the window lights
// none and rates nothing.
TEST(QuibUiWindowReview, LightsTheFirstStarsAndRatesWithTheirCount) {
  test::EngineRun run({.platform = eng::PlatformKind::Android});
  auto settings = std::make_shared<core::QuibReviewSettings>();
  // Only the feedback link is set here; the store address expected below has to come from the
  // defaults.
  settings->URLFeedback = "https://example.com/tell-us";
  run.engine.resources().Add(core::QuibReviewSettings::kResourceName, settings);
  std::vector<std::string> opened;
  plat::Services::Current().SetLinkOpener(std::make_unique<test::RecordingLinkOpener>(opened));
  run.Open();
  auto& window = run.engine.CreateObject("Review");
  // Kept inactive while it is wired, so that enabling happens once the sprites and the five stars
  // are there.
  window.SetActive(false);
  auto& review = window.AddComponent<core::QuibUiWindowReview>();
  // The stars are checked by texture identity, so the two textures must be separate objects; their
  // content doesn't matter.
  review.starEnabled.texture = std::make_shared<eng::ui::Texture>(1, 1, eng::ui::Texture::Format::Rgba8);
  review.starDisable.texture = std::make_shared<eng::ui::Texture>(1, 1, eng::ui::Texture::Format::Rgba8);
  for (int i = 0; i < 5; ++i) {
    review.stars.emplace_back(&run.engine.CreateObject("Star", &window.transform()).AddComponent<eng::ui::Image>());
  }
  // For a count of 2, stars 0 and 1 must carry the enabled texture and stars 2 to 4 the disabled
  // one.
  auto lit = [&](int count) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(review.stars[static_cast<std::size_t>(i)]->sprite.texture,
                i < count ? review.starEnabled.texture : review.starDisable.texture)
          << "star " << i << " of " << count;
    }
  };
  const std::string store = "market://details?id=com.quib.arena";
  // The call works on a window that has not been enabled yet, and leaves five lit stars for the
  // enable step to clear.
  review.ShowEnabledStar(5);
  lit(5);
  EXPECT_EQ(opened, std::vector<std::string>{store});
  window.SetActive(true);
  lit(0);
  EXPECT_EQ(opened, std::vector<std::string>{store});
  review.ShowEnabledStar(2);
  lit(2);
  // The list keeps both openings in order: the store from 5 stars, then the feedback link from 2.
  EXPECT_EQ(opened, (std::vector<std::string>{store, settings->URLFeedback}));
}

}  // namespace
