#include "content/game/arena_data.h"
#include "services/ads/quib_remote_config_load.h"
#include "services/analytics/quib_analytics_game.h"

namespace content {

void FrameworkMatchServices::LevelStart(int level, int attemptNum) {
  svc::QuibAnalyticsGame::LevelStart(level, attemptNum);
}

void FrameworkMatchServices::LevelComplete(int level, int attemptNum, int score) {
  svc::QuibAnalyticsGame::LevelComplete(level, attemptNum, score);
}

void FrameworkMatchServices::LevelFail(int level, int attemptNum, int score) {
  svc::QuibAnalyticsGame::LevelFail(level, attemptNum, score);
}

void FrameworkMatchServices::ShowInterstitialAdsAfterEndLevel() {
  // The scheduler is missing only while the application closes; then there is nothing to show.
  if (auto* scheduler = svc::QuibRemoteConfigLoad::Instance()) scheduler->ShowInterstitialAdsAfterEndLevel();
}

}  // namespace content
