/*
 * Creates one manager per engine run, has it load and initialise the sound assets, then raises
 * `Tick` each frame for their effects. The instance lives in the engine's state, not in a global.
 */
#include "packages/sound/sound_manager.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "packages/sound/sound_asset.h"
#include "packages/sound/sound_manager_settings.h"

namespace pkg {
namespace {
/// The manager of the engine's run.
struct Stored {
  eng::Ref<SoundManager> instance;
};

eng::Ref<SoundManager>& StoredInstance() { return eng::engine().State<Stored>().instance; }
}  // namespace

void SoundManager::Initialize() {
  if (StoredInstance()) return;
  auto& engine = eng::engine();
  auto& object = engine.CreateObject("SoundManager");
  auto& manager = object.AddComponent<SoundManager>();
  // `OnCreate` has already run by now, so `Instance()` is still null while the assets load; they
  // get the manager as an argument instead.
  StoredInstance() = manager;
  engine.scenes().KeepAcrossLoads(object);
  // The start-up runs inside the add, which logs a failure and goes on.
  if (manager._loaded) eng::Log::Info("Sound Manager успешно инициализировался!");
}

SoundManager* SoundManager::Instance() { return StoredInstance().Get(); }

void SoundManager::OnCreate() {
  _assets.clear();
  LoadAllAssets();
  _loaded = true;
}

void SoundManager::OnFrame() {
  if (!Tick.empty()) Tick.Raise();
}

void SoundManager::AddAssets(std::shared_ptr<SoundAsset> asset) {
  asset->Initialize(*this);
  // The type is read before the pointer is moved into the list.
  _assets[asset->Settings().AssetType()].push_back(std::move(asset));
}

void SoundManager::LoadAllAssets() {
  auto& resources = engine().resources();
  for (auto& asset : resources.LoadAll<SoundAsset>()) AddAssets(asset);
  auto settings = resources.LoadAll<SoundManagerSettings>();
  if (settings.empty()) {
    // The assets stay registered and playable; only `Settings()` remains null.
    eng::Log::Error("Sound Manager: Для корректной работы необходимо загрузить настройки!");
    return;
  }
  if (settings.size() > 1) {
    eng::Log::Warning("Sound Manager: В проекте несколько настроек звуков! Используются настройки: {}",
                      settings.front()->name);
  }
  // With several settings the first one loaded wins.
  _settings = settings.front();
}

}  // namespace pkg
