#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/ref.h"

namespace pkg {

/// The kind of a sound: how `SoundAsset::Play` starts it and which mixer group it belongs to.
enum class SoundAssetType { Music = 0, Effects = 1, UI = 2 };

/// How a sound asset plays, as content sets it; read through the accessors.
struct SoundAssetSettings {
  SoundAssetType _assetType = SoundAssetType::Effects;
  eng::Ref<eng::AudioMixerGroup> _audioMixer;
  bool _isLoop = false;
  /// The source's volume, the one-shots' volume scale and the ceiling of a fade.
  float _volume = 1;
  bool _isRandomSound = false;
  bool _playOnEnabled = false;
  /// Ignore `Play` while playing, and start effects and interface sounds as the source's clip.
  bool _waitPlay = false;
  /// 0 flat, 1 fully positional.
  float _spatialBlend = 0;
  float _minDistance = 1;
  float _maxDistence = 500;

  SoundAssetType AssetType() const { return _assetType; }
  eng::AudioMixerGroup* MixerGroup() const { return _audioMixer.Get(); }
  bool IsLoop() const { return _isLoop; }
  float Volume() const { return _volume; }
  bool IsRandom() const { return _isRandomSound; }
  bool PlayOnEnabled() const { return _playOnEnabled; }
  bool WaitPlay() const { return _waitPlay; }
  float SpatialBlend() const { return _spatialBlend; }
  float MinDistance() const { return _minDistance; }
  float MaxDistance() const { return _maxDistence; }
};

}  // namespace pkg
