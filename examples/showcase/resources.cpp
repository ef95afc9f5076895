/*
 * Fills the resource table that the framework and the scenes later read by name. Settings that
 * exist only in code are built here from small functions, while the file-backed ones and the
 * reward days are registered as factories. The window entries hold templates, so registering them
 * creates no scene objects; their lambdas run when a template is built.
 */
#include "showcase/resources.h"

#include "core/settings/quib_game_settings_so.h"
#include "core/ui/quib_review.h"
#include "core/ui/quib_ui_manager.h"
#include "core/ui/quib_user_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "packages/daily_rewards/quib_daily_reward_so.h"
#include "showcase/kit.h"
#include "showcase/pages.h"
#include "showcase/rewards.h"

namespace showcase {
namespace {

using namespace kit::colors;

std::shared_ptr<core::QuibUiManagerSettings> WindowSettings() {
  auto settings = std::make_shared<core::QuibUiManagerSettings>();
  settings->name = "QuibUiManagerSettings";
  // The canvas has sort order 10 against the splash title's 1, so keep the two apart when changing
  // either.
  settings->mainCanvas = std::make_shared<eng::Template>("[Quib] MainCanvas", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    root.AddComponent<eng::ui::Canvas>().sortOrder = 10;
  });
  auto review = std::make_shared<core::QuibUiWindowGroup>();
  review->name = "Review";
  // CloseReview finds the group by this exact `nameGroup`, so renaming it here alone would leave
  // the close button without effect.
  review->nameGroup = "Review";
  review->windows.push_back(ReviewWindow());
  settings->windowGroups->push_back(review);
  return settings;
}

std::shared_ptr<core::QuibUserGameSettingsSo> UserSettings() {
  auto settings = std::make_shared<core::QuibUserGameSettingsSo>();
  settings->name = "QuibUserGameSettings";
  // Each id is a save key from resources.h that the showcase scene also follows; changing one
  // drops the choice a user has already saved under it. The name is only the text for the row.
  for (auto [id, name] : {std::pair{settings::kSpin, "Spin the toy"}, std::pair{settings::kOrbit, "Moon in orbit"},
                          std::pair{settings::kFrameRate, "Frame-rate counter"}}) {
    auto setup = std::make_shared<core::QuibUserGameSetup>();
    setup->Id = id;
    setup->Name = name;
    settings->setups.push_back(setup);
  }
  return settings;
}

/// A week of coins, more each day.
std::shared_ptr<pkg::QuibDailyRewardsSettingsSo> RewardDays() {
  auto settings = std::make_shared<pkg::QuibDailyRewardsSettingsSo>();
  settings->name = "QuibDailyRewardsSettings";
  for (int day = 1; day <= kRewardDays; ++day) {
    auto reward = std::make_shared<CoinReward>();
    reward->day = day;
    // Days 1 to 6 give 50, 100 and so on up to 300; the last day gives 500 instead of 350, which
    // makes 1550 coins for the week.
    reward->coins = day == kRewardDays ? 500 : 50 * day;
    settings->rewards.push_back(reward);
  }
  return settings;
}

std::shared_ptr<eng::Template> SplashTitleWindow() {
  return std::make_shared<eng::Template>("[Quib] SplashTitle", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    root.AddComponent<eng::ui::Canvas>().sortOrder = 1;
    auto& title = kit::Element("Title", root.transform(), {0.5f, 0.5f}, {0, 150}, {500, 320});
    // The radius is half the side, 95 of 190 here and 85 of 170 below, which makes the panels
    // round. They come before the texts so that the words are added after them.
    kit::Panel(title.transform(), "BlueBubble", {0.5f, 0.5f}, {-120, 60}, {190, 190}, kPlayer, 95);
    kit::Panel(title.transform(), "GrassBubble", {0.5f, 0.5f}, {130, -70}, {170, 170}, kGrass, 85);
    kit::Text(title.transform(), "Quib", {0.5f, 0.5f}, {0, 62}, {460, 130}, "QUIB", 118, kWhite, 9);
    kit::Text(title.transform(), "Showcase", {0.5f, 0.5f}, {0, -62}, {480, 110}, "SHOWCASE", 84, kGold, 8);
  });
}

}  // namespace

// Call this before a scene loads one of these names; BuildSplash, for one, loads the splash title
// while it is being built.
void RegisterResources(eng::Resources& resources, const std::filesystem::path& assetsDir) {
  auto settingsFile = assetsDir / "settings" / "QuibGameSettings.json";
  // The path is captured by value because the factory outlives this function's locals. The file is
  // read inside the factory, so a bad file shows up there and not during registration.
  resources.AddFactory("QuibGameSettings",
                       [settingsFile] { return core::QuibGameSettingsSo::LoadFromFile(settingsFile); });
  auto reviewFile = assetsDir / "settings" / "QuibReviewSettings.json";
  resources.AddFactory(core::QuibReviewSettings::kResourceName,
                       [reviewFile] { return core::QuibReviewSettings::LoadFromFile(reviewFile); });
  resources.Add("QuibUiManagerSettings", WindowSettings());
  resources.Add("QuibUserGameSettings", UserSettings());
  // Made when first asked for: the days read their received flags from the save data.
  resources.AddFactory("QuibDailyRewardsSettings", [] { return RewardDays(); });
  // Stored under the shared constant, so that the lookup in BuildSplash can't drift from it.
  resources.Add(kSplashTitle, SplashTitleWindow());
}

}  // namespace showcase
