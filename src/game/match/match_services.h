#pragma once

namespace game {

/// What the match reports to the services around the game: the level events and the request
/// for an interstitial after a match. Content wires it to the analytics and the ad scheduler.
class MatchServices {
 public:
  virtual ~MatchServices() = default;
  virtual void LevelStart(int level, int attemptNum) = 0;
  virtual void LevelComplete(int level, int attemptNum, int score) = 0;
  virtual void LevelFail(int level, int attemptNum, int score) = 0;
  virtual void ShowInterstitialAdsAfterEndLevel() = 0;
};

}  // namespace game
