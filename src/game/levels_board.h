#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/resources.h"
#include "engine/ui/texture.h"

namespace game {

/// The ladder of ranks: the player's experience, the rank it earns, the progress toward the next
/// one and the lasting money, kept in the save data. Setters raise their events after storing.
class LevelsBoard : public eng::DataAsset {
 public:
  /// One rank: its icon, its name and the experience it starts at.
  struct Level {
    eng::ui::Sprite _iconLead;
    std::string _nameLead;
    int _countExperienceLead = 0;
    const eng::ui::Sprite& IconLead() const { return _iconLead; }
    const std::string& NameLead() const { return _nameLead; }
    int CountExperienceLead() const { return _countExperienceLead; }
  };

  // Set by content: the ranks from lowest to highest; at least two, thresholds rising from 0.
  std::vector<Level> _levels;

  eng::Event<int> OnUpdatePlayerLevel;
  eng::Event<int> OnUpdatePlayerExperience;
  eng::Event<const Level&> OnUpdateCurrentLevel;
  eng::Event<const Level&> OnUpdataNextLevel;
  eng::Event<float> OnUpdateProgressLevel;
  eng::Event<int> UpdateCountMoney;

  int CurrentLevelPlayer() const { return _currentLevelPlayer; }
  void CurrentLevelPlayer(int index);
  int CurrentExperiencePlayer() const { return _currentExperiencePlayer; }
  void CurrentExperiencePlayer(int experience);
  float ProgressLevel() const { return _progressLevel; }
  void ProgressLevel(float progress);
  const Level& CurrentLevel() const { return _currentLevel; }
  void CurrentLevel(const Level& level);
  const Level& NextLevelPlayer() const { return _nextLevelPlayer; }
  void NextLevelPlayer(const Level& level);
  int Money() const { return _money; }
  void Money(int money);

  /// Loads rank, experience and money from the save data, in that order.
  void Init();
  /// Saves experience, rank and money, in that order.
  void SaveData();

  void AddExperience(int amount) { CurrentExperiencePlayer(AddClamped(_currentExperiencePlayer, amount)); }
  void AddExp(int amount) { AddExperience(amount); }
  void RemoveExp(int amount) { CurrentExperiencePlayer(SubtractClamped(_currentExperiencePlayer, amount)); }
  void AddMoney(int amount) { Money(AddClamped(_money, amount)); }
  void RemoveMoney(int amount);
  bool HaveMoney(int amount) const { return _money >= amount; }
  bool HaveNextLevel() const { return _currentLevelPlayer < static_cast<int>(_levels.size()) - 1; }

  // Each adds the listener, then calls it at once with the current value.
  eng::Connection AddListenerUpdateCurrentLevel(const std::function<void(const Level&)>& listener);
  eng::Connection AddListenerUpdateCurrentExperience(const std::function<void(int)>& listener);
  eng::Connection AddListenerUpdateNextLevel(const std::function<void(const Level&)>& listener);
  eng::Connection AddListenerUpdateProgress(const std::function<void(float)>& listener);
  eng::Connection AddListenerUpdateMoney(const std::function<void(int)>& listener);

  /// Adds or subtracts without overflow, saturating at the ends of int.
  static int AddClamped(int value, int amount);
  static int SubtractClamped(int value, int amount);

 private:
  Level _currentLevel;
  Level _nextLevelPlayer;
  int _money = 0;
  int _currentLevelPlayer = 0;
  float _progressLevel = 0;
  int _currentExperiencePlayer = 0;
};

}  // namespace game
