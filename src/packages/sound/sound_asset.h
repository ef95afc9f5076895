#pragma once

#include <memory>
#include <vector>

#include "engine/scene/resources.h"
#include "packages/sound/sound_asset_settings.h"
#include "packages/sound/sound_effect.h"

namespace eng {
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace eng

namespace pkg {

class SoundManager;

/// A playable sound: its clips, its kind and playback settings, and the effects that adjust it
/// each frame. The sound manager gives it an audio source of its own; before that, or without
/// clips, `Play` does nothing.
class SoundAsset : public eng::DataAsset {
 public:
  // Set by content.
  std::vector<std::shared_ptr<eng::AudioClip>> _audioClips;
  SoundAssetSettings _settings;
  std::vector<std::unique_ptr<SoundEffect>> _effects;

  const SoundAssetSettings& Settings() const { return _settings; }
  eng::AudioSource* Source() const { return _source.Get(); }

  /// Makes the source under the manager's object and wires the effects to its tick.
  void Initialize(SoundManager& manager);
  /// Music restarts its clip; effects and interface sounds play it once over what plays.
  void Play();
  bool IsPlay() const;
  void StopClip();
  void InitClip(std::shared_ptr<eng::AudioClip> clip) { _audioClips.push_back(std::move(clip)); }
  /// Moves the source under `point`, so that a positional sound follows it.
  void SetTargetPoint(eng::Transform& point);
  /// A copy with a source and effects of its own, registered with the same manager.
  std::shared_ptr<SoundAsset> GetSoloSource() const;
  /// Unwires the effects from the manager's tick; the source stays.
  void ClearUp();

 private:
  void PlayClip(const std::shared_ptr<eng::AudioClip>& clip);
  void PlayOneShot(const std::shared_ptr<eng::AudioClip>& clip);
  void TellEffects(const std::shared_ptr<eng::AudioClip>& clip);

  eng::Ref<SoundManager> _soundManager;
  eng::Ref<eng::AudioSource> _source;
  eng::Ref<eng::SceneObject> _localPoint;
};

}  // namespace pkg
