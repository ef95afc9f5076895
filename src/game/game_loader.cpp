/*
 * Replaces the open game scene with the one for the stored scene level. Start-up creates the
 * loader and installs its hook; the hook, restarts and level advances all end in LoadingLevel,
 * which checks the scene names before SwapGameScene touches a scene. The swap is a chain of
 * callbacks: open the loader scene, unload an open game scene, open the new one, unload the loader
 * scene. Level and attempt go to the save data, if there is one, when they are set.
 */
#include "game/game_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/base/quib_log.h"
#include "core/scenes/quib_scene_manager.h"
#include "core/settings/quib_game_settings.h"
#include "core/startup/quib_loader.h"
#include "engine/storage/save_data.h"

namespace game {
namespace {

constexpr std::string_view kSystem = "GameLoader";

eng::SaveData* Save() { return eng::engine().Find<eng::SaveData>(); }

const std::vector<std::string>* GameScenes() {
  auto* settings = core::QuibGameSettings::Instance();
  if (!settings || !settings->quibGameSettingsSo) return nullptr;
  return &settings->quibGameSettingsSo->gameScenes;
}

}  // namespace

void GameLoader::RegisterAtStartup() {
  // The instance is made before the hook is set, because the hook finds it through Instance().
  core::QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Add([] {
    InstantiateSingleton(true);
    core::QuibLoader::Lists().GameStartActionAfterLoadCores = &GameLoader::GameStartActionAfterLoadCores;
  });
}

void GameLoader::GameStartActionAfterLoadCores(const std::function<void()>& callback) {
  auto* loader = Instance();
  if (!loader) {
    core::QuibLog::LogError(kSystem, "the game loader is not available, so the game scene cannot load");
    return;
  }
  loader->Load(callback);
}

void GameLoader::OnCreate() {
  QuibSingleton::OnCreate();
  auto* save = Save();
  _currentUserGameLevel = save ? save->GetInt(CurrentUserGameLevelSaveKey, 1) : 1;
  // A stored 0 or negative level becomes 1 and is written back, so the save is corrected as well.
  if (_currentUserGameLevel <= 0) CurrentUserGameLevel(1);
}

void GameLoader::CurrentUserGameLevel(int level) {
  _currentUserGameLevel = level;
  if (auto* save = Save()) save->SetInt(CurrentUserGameLevelSaveKey, level);
}

void GameLoader::CurrentUserGameLevelAttempt(int attempt) {
  _currentUserGameLevelAttempt = attempt;
  if (auto* save = Save()) save->SetInt(CurrentUserGameLevelAttemptSaveKey, attempt);
}

void GameLoader::Load(const std::function<void()>& callback) { LoadingLevel(CurrentUserGameLevel(), callback); }

std::string GameLoader::GetSceneForLevelId(int level) const {
  const auto* scenes = GameScenes();
  if (!scenes || scenes->empty()) return {};
  int count = static_cast<int>(scenes->size());
  // With three scenes, level 4 gives 3 % 3 = 0, the first scene again; level 0 gives -1, which the
  // next line turns into 2, the last.
  int index = (level - 1) % count;
  if (index < 0) index += count;  // a level below 1 would otherwise index before the list
  return (*scenes)[static_cast<std::size_t>(index)];
}

void GameLoader::LoadCurrentLevel(const std::function<void()>& callback) {
  LoadingLevel(CurrentUserGameLevel(), callback);
}

void GameLoader::RestartCurrentLevel() {
  CurrentUserGameLevelAttempt(CurrentUserGameLevelAttempt() + 1);
  LoadingLevel(CurrentUserGameLevel(), nullptr);
}

void GameLoader::LoadNexLevel() {
  CurrentUserGameLevel(CurrentUserGameLevel() + 1);
  CurrentUserGameLevelAttempt(1);
  LoadingLevel(CurrentUserGameLevel(), nullptr);
}

void GameLoader::LoadingLevel(int level, const std::function<void()>& callback) {
  const auto* scenes = GameScenes();
  if (!scenes || scenes->empty()) {
    core::QuibLog::LogError(kSystem,
                            "the settings list no game scenes (gameScenes is empty), so no game scene can load");
    return;
  }
  std::string gameScene = GetSceneForLevelId(level);
  auto& build = eng::engine().scenes();
  // The loader scene is checked too, since the swap opens it first.
  for (std::string_view needed : {std::string_view(gameScene), LoadingBetweenLevelsScene}) {
    if (!build.InBuild(needed)) {
      core::QuibLog::LogError(kSystem,
                              fmt::format("scene '{}' (for scene level {}) is not in the build list", needed, level));
      return;
    }
  }
  SwapGameScene(gameScene, callback);
}

void GameLoader::SwapGameScene(const std::string& gameScene, const std::function<void()>& callback) {
  using core::QuibSceneManager;
  // Captured by value, since the chain may run after this method and its reference parameters are
  // gone.
  auto loadGame = [gameScene, callback] {
    QuibSceneManager::LoadAdditively(gameScene, [callback](eng::Scene& loaded) {
      // The new scene becomes active before the loader scene, active until now, is unloaded.
      eng::engine().scenes().SetActive(loaded);
      QuibSceneManager::Unload(std::string(LoadingBetweenLevelsScene), [callback] {
        if (callback) callback();
      });
    });
  };
  QuibSceneManager::LoadAdditively(std::string(LoadingBetweenLevelsScene), [loadGame](eng::Scene& loaderScene) {
    auto& scenes = eng::engine().scenes();
    scenes.SetActive(loaderScene);
    const auto* names = GameScenes();
    for (std::size_t i = 0; names && i < scenes.count(); ++i) {
      const std::string& open = scenes.At(i).name();
      if (std::find(names->begin(), names->end(), open) != names->end()) {
        // The next load waits for this unload; the return keeps loadGame from also running below,
        // and only the first listed scene found is unloaded.
        QuibSceneManager::Unload(scenes.At(i), loadGame);
        return;
      }
    }
    // No game scene was open, as on a first load.
    loadGame();
  });
}

void QuibMobile::RegisterAtStartup() {
  core::QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Add([] {});
}

}  // namespace game
