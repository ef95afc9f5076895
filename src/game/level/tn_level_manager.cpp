/*
 * Takes a match through its level: Init reads the saved index, LoanNextLevel creates the level
 * disabled, SpawnPlayers builds its grid and shows it, and UploadCurrentLevel removes it.
 * SpawnPlayers must come after LoanNextLevel, whose instance it uses. _haveLoadLevel marks an
 * instance that SpawnPlayers has handled, and is cleared when the instance is replaced or removed.
 */
#include "game/level/tn_level_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/collections/extension_list.h"
#include "engine/engine.h"
#include "engine/storage/save_data.h"
#include "game/board/tn_player_manager.h"
#include "game/level/preset_generator.h"
#include "game/level/tn_level.h"
#include "game/levels_board.h"
#include "game/weapon/bullet.h"

namespace game {
namespace {
constexpr const char* kLevelKey = "TN_LevelGame";
}  // namespace

int TNLevelManager::TemplateIndex() const {
  int count = static_cast<int>(_levels.size());
  if (count == 0) throw std::out_of_range("the level manager has no level templates");
  // Past the last template (or below the first, from a damaged save) a template is drawn at
  // random from all but the last one.
  if (_currentLevel < 0 || _currentLevel > count - 1) return eng::engine().random().Range(0, count - 1);
  return _currentLevel;
}

void TNLevelManager::LoanNextLevel() {
  _haveLoadLevel = false;
  if (_currentLoadLevel) eng::Destroy(_currentLoadLevel->object());
  auto& made = eng::engine().Instantiate(*_levels.at(static_cast<std::size_t>(TemplateIndex())));
  // Named by the level index, not by the template drawn: index 12 gives Level_12.
  made.SetName("Level_" + std::to_string(_currentLevel));
  _currentLoadLevel = made.GetComponent<TNLevel>();
  if (!_currentLoadLevel) throw std::logic_error("the level template has no TNLevel on its root");
  _currentLoadLevel->DisableLevel();
}

void TNLevelManager::Init() { _currentLevel = eng::engine().Get<eng::SaveData>().GetInt(kLevelKey, 0); }

PresetGenerator* TNLevelManager::DrawPreset() {
  // Refills once all presets are drawn, so a cycle's first preset may equal the previous cycle's
  // last.
  if (_pool.empty()) _pool = _presetGenerators;
  PresetGenerator* preset = core::ExtensionList::GetRandomItem(_pool);
  // Only one entry is erased, so a preset listed twice comes up twice in a cycle.
  _pool.erase(std::find(_pool.begin(), _pool.end(), preset));
  return preset;
}

void TNLevelManager::SpawnPlayers() {
  // A second call for the same instance would otherwise build a second grid on the first.
  if (_haveLoadLevel) return;
  _haveLoadLevel = true;
  PresetGenerator* preset = DrawPreset();
  TNLevel& level = *_currentLoadLevel;
  level.LevelInit(*preset);
  level.EnableLevel();
  eng::Transform* player = playerManager ? playerManager->GetPlayer() : nullptr;
  eng::Transform* ai = playerManager ? playerManager->GetAI() : nullptr;
  if (player && ai) level.SpawnPlayers(*player, *ai);
}

void TNLevelManager::LevelComplete(TNPlayerController* winner) {
  // Listeners run before the index moves, so during the event CurrentLevel still gives the level
  // just won.
  HandleCompletePlayer.Raise(winner);
  _currentLevel = LevelsBoard::AddClamped(_currentLevel, 1);
  eng::engine().Get<eng::SaveData>().SetInt(kLevelKey, _currentLevel);
}

void TNLevelManager::UploadCurrentLevel() {
  _haveLoadLevel = false;
  if (_currentLoadLevel) eng::Destroy(_currentLoadLevel->object());
  // Flying balls are top-level objects: left alone they would land on the next level's blocks.
  for (Bullet* ball : eng::engine().FindObjectsOfType<Bullet>()) ball->DisableBullet();
}

}  // namespace game
