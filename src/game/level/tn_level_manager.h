#pragma once

#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace game {

class PresetGenerator;
class TNLevel;
class TNPlayerController;
class TNPlayerManager;

/// Picks the level template for the level index, draws layout presets without repeats within a
/// cycle, keeps the index in the save data ("TN_LevelGame") and removes the level at the end of a
/// match. It lives for the whole run; the preset pool and the index stay in memory between matches.
class TNLevelManager : public eng::DataAsset {
 public:
  // Set by content: at least one template (each root carries a `TNLevel`) and one preset.
  std::vector<std::shared_ptr<eng::Template>> _levels;
  std::vector<PresetGenerator*> _presetGenerators;
  TNPlayerManager* playerManager = nullptr;
  /// The index before the save is loaded.
  int _currentLevel = 0;

  /// The winner of an early win.
  eng::Event<TNPlayerController*> HandleCompletePlayer;

  /// A fresh, disabled instance of the level for the current index, replacing the last one.
  void LoanNextLevel();
  /// Loads the level index from the save data.
  void Init();
  int CurrentLevel() const { return _currentLevel; }
  /// Builds the grid once per instance, then places the sides.
  void SpawnPlayers();
  /// An early win: tells the listeners, then advances and saves the index.
  void LevelComplete(TNPlayerController* winner);
  /// Removes the instance, and with it every ball still flying over it.
  void UploadCurrentLevel();
  void LevelFailed() {}

  /// The instance of the running match; null once removed.
  TNLevel* CurrentLoadLevel() const { return _currentLoadLevel.Get(); }
  bool HaveLoadLevel() const { return _haveLoadLevel; }

 private:
  int TemplateIndex() const;
  PresetGenerator* DrawPreset();

  std::vector<PresetGenerator*> _pool;
  eng::Ref<TNLevel> _currentLoadLevel;
  bool _haveLoadLevel = false;
};

}  // namespace game
