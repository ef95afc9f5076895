#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "packages/sound/sound_asset_settings.h"

namespace pkg {

class SoundAsset;
class SoundManagerSettings;

/// Plays the sound assets: made once before the first scene, on an object of its own that
/// outlives every scene, it gives every sound asset among the resources a source and drives
/// their effects once a frame.
class SoundManager : public eng::Component {
 public:
  /// The start hook: makes the manager unless one exists.
  static void Initialize();
  /// The manager of this run, or null before `Initialize`.
  static SoundManager* Instance();

  /// Raised once a frame; every wired effect ticks on it.
  eng::Event<> Tick;

  void OnCreate() override;
  void OnFrame() override;

  /// The settings found among the resources, or null.
  SoundManagerSettings* Settings() const { return _settings.get(); }
  /// Initialises the asset with this manager and keeps it, even when it has no clips.
  void AddAssets(std::shared_ptr<SoundAsset> asset);
  const std::vector<std::shared_ptr<SoundAsset>>& AssetsOf(SoundAssetType type) { return _assets[type]; }

 private:
  void LoadAllAssets();

  std::map<SoundAssetType, std::vector<std::shared_ptr<SoundAsset>>> _assets;
  std::shared_ptr<SoundManagerSettings> _settings;
  bool _loaded = false;  // the assets and settings were looked up to the end
};

}  // namespace pkg
