/*
 * Keeps the player's rank, experience and money, and raises events as they are set. Rank and
 * experience correct each other: setting the rank re-applies the experience, and setting the
 * experience may move the rank one step, which re-enters the rank setter until the two agree or
 * the ladder ends. The thresholds must therefore not descend along the ladder. Init loads the
 * three values and SaveData stores them.
 */
#include "game/levels_board.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/storage/save_data.h"

namespace game {
namespace {
constexpr const char* kRankKey = "Lm_LevelPlayer";
constexpr const char* kExperienceKey = "Lm_Experience";
constexpr const char* kMoneyKey = "Lm_Money";

eng::SaveData& Save() { return eng::engine().Get<eng::SaveData>(); }
}  // namespace

namespace {
int Saturated(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

// The sum is made in long long, so 2147483647 + 1 is held at 2147483647 instead of overflowing.
int LevelsBoard::AddClamped(int value, int amount) { return Saturated(static_cast<long long>(value) + amount); }

int LevelsBoard::SubtractClamped(int value, int amount) { return Saturated(static_cast<long long>(value) - amount); }

void LevelsBoard::CurrentLevelPlayer(int index) {
  int last = static_cast<int>(_levels.size()) - 1;
  // An empty ladder gives last = -1; the inner max keeps the upper bound from falling below the
  // lower one.
  index = std::clamp(index, 0, std::max(last, 0));
  _currentLevelPlayer = index;
  CurrentLevel(_levels.at(index));
  // On the last rank, next is that same last level.
  NextLevelPlayer(_levels.at(std::min(index + 1, last)));
  OnUpdatePlayerLevel.Raise(index);
  CurrentExperiencePlayer(_currentExperiencePlayer);
}

void LevelsBoard::CurrentExperiencePlayer(int experience) {
  experience = std::max(experience, 0);
  _currentExperiencePlayer = experience;
  int last = static_cast<int>(_levels.size()) - 1;
  // With thresholds 0, 100 and 300, setting 350 at rank 0 steps to rank 1, then 2, through nested
  // calls; each raises the experience event as it ends.
  if (experience >= _nextLevelPlayer._countExperienceLead && _currentLevelPlayer < last) {
    CurrentLevelPlayer(_currentLevelPlayer + 1);
  }
  // Setting 50 at rank 2 steps back down to 0 in the same way.
  if (experience < _currentLevel._countExperienceLead && _currentLevelPlayer > 0) {
    CurrentLevelPlayer(_currentLevelPlayer - 1);
  }
  float next = static_cast<float>(_nextLevelPlayer._countExperienceLead);
  ProgressLevel((static_cast<float>(experience) - static_cast<float>(_currentLevel._countExperienceLead)) / next);
  OnUpdatePlayerExperience.Raise(experience);
}

void LevelsBoard::ProgressLevel(float progress) {
  // A ladder whose next threshold is 0 divides 0 by 0; show that as no progress.
  _progressLevel = progress == progress ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
  OnUpdateProgressLevel.Raise(_progressLevel);
}

void LevelsBoard::CurrentLevel(const Level& level) {
  _currentLevel = level;
  OnUpdateCurrentLevel.Raise(_currentLevel);
}

void LevelsBoard::NextLevelPlayer(const Level& level) {
  _nextLevelPlayer = level;
  OnUpdataNextLevel.Raise(_nextLevelPlayer);
}

void LevelsBoard::Money(int money) {
  _money = money;
  UpdateCountMoney.Raise(_money);
}

void LevelsBoard::Init() {
  auto& save = Save();
  // Setting the rank checks it against the experience still in memory and may move it; the saved
  // experience, set next, settles the final rank.
  CurrentLevelPlayer(save.GetInt(kRankKey, 0));
  CurrentExperiencePlayer(save.GetInt(kExperienceKey, 0));
  Money(save.GetInt(kMoneyKey, 0));
}

void LevelsBoard::SaveData() {
  auto& save = Save();
  save.SetInt(kExperienceKey, _currentExperiencePlayer);
  save.SetInt(kRankKey, _currentLevelPlayer);
  save.SetInt(kMoneyKey, _money);
}

void LevelsBoard::RemoveMoney(int amount) {
  // Too little money changes nothing and raises no event: with 50, removing 80 leaves 50.
  if (_money >= amount) Money(SubtractClamped(_money, amount));
}

eng::Connection LevelsBoard::AddListenerUpdateCurrentLevel(const std::function<void(const Level&)>& listener) {
  auto connection = OnUpdateCurrentLevel.Subscribe(listener);
  // The direct call hands over the current value at once; otherwise the listener would wait for
  // the next change.
  listener(_currentLevel);
  return connection;
}

eng::Connection LevelsBoard::AddListenerUpdateCurrentExperience(const std::function<void(int)>& listener) {
  auto connection = OnUpdatePlayerExperience.Subscribe(listener);
  listener(_currentExperiencePlayer);
  return connection;
}

eng::Connection LevelsBoard::AddListenerUpdateNextLevel(const std::function<void(const Level&)>& listener) {
  auto connection = OnUpdataNextLevel.Subscribe(listener);
  listener(_nextLevelPlayer);
  return connection;
}

eng::Connection LevelsBoard::AddListenerUpdateProgress(const std::function<void(float)>& listener) {
  auto connection = OnUpdateProgressLevel.Subscribe(listener);
  listener(_progressLevel);
  return connection;
}

eng::Connection LevelsBoard::AddListenerUpdateMoney(const std::function<void(int)>& listener) {
  auto connection = UpdateCountMoney.Subscribe(listener);
  listener(_money);
  return connection;
}

}  // namespace game
