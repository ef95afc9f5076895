/*
 * Turns an asset's clips and settings into a configured audio source and starts clips on it.
 * `Initialize` must run first: it makes the source and subscribes the effects to the manager's
 * tick. Each start then goes through `PlayClip` or `PlayOneShot`, and both hand the clip to the
 * effects so that they begin again.
 */
#include "packages/sound/sound_asset.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "packages/sound/sound_manager.h"

namespace pkg {

void SoundAsset::Initialize(SoundManager& manager) {
  _soundManager = manager;
  if (_audioClips.empty()) {
    eng::Log::Error(name + ": There are no sounds in the asset!!");
    return;
  }
  const auto& first = _audioClips.front();
  // The object is named after the first clip, or after the asset if that entry is null.
  auto& holder = eng::engine().CreateObject(first ? first->name : name);
  auto& source = holder.AddComponent<eng::AudioSource>();
  source.output = _settings._audioMixer;
  source.loop = _settings.IsLoop();
  source.volume = _settings.Volume();
  holder.transform().SetParent(&manager.transform(), true);
  source.playOnEnable = _settings.PlayOnEnabled();
  source.spatialBlend = _settings.SpatialBlend();
  source.minDistance = _settings.MinDistance();
  source.maxDistance = _settings.MaxDistance();
  // Must be set before the effects are initialised, as they copy `Source()` at that moment.
  _source = source;
  for (auto& effect : _effects) {
    effect->Initialize(*this);
    SoundEffect* wired = effect.get();
    // The connection is kept in the effect whose raw pointer the handler captures, which ties the
    // two lifetimes together.
    effect->tick = manager.Tick.Subscribe([wired] { wired->OnTick(); });
  }
}

void SoundAsset::Play() {
  if (!_source) return;
  // With `WaitPlay` on, a call during playback is dropped, not queued.
  if (_settings.WaitPlay() && _source->isPlaying()) return;
  int count = static_cast<int>(_audioClips.size());
  int index = _settings.IsRandom() ? eng::engine().random().Range(0, count) : 0;
  const auto& clip = _audioClips.at(static_cast<std::size_t>(index));
  switch (_settings.AssetType()) {
    case SoundAssetType::Music: PlayClip(clip); return;
    case SoundAssetType::Effects:
    case SoundAssetType::UI: PlayOneShot(clip); return;
  }
}

bool SoundAsset::IsPlay() const { return _source && _source->isPlaying(); }

void SoundAsset::StopClip() {
  if (_source) _source->Stop();
}

void SoundAsset::TellEffects(const std::shared_ptr<eng::AudioClip>& clip) {
  for (auto& effect : _effects) effect->SetClip(clip);
}

void SoundAsset::PlayClip(const std::shared_ptr<eng::AudioClip>& clip) {
  _source->clip = clip;
  _source->Play();
  TellEffects(clip);
}

void SoundAsset::PlayOneShot(const std::shared_ptr<eng::AudioClip>& clip) {
  if (_settings.WaitPlay()) {
    // Played as the source's own clip, without the volume scale used for one-shots below.
    PlayClip(clip);
    return;
  }
  _source->clip = clip;
  _source->PlayOneShot(clip, _settings.Volume());
  TellEffects(clip);
}

void SoundAsset::SetTargetPoint(eng::Transform& point) {
  _localPoint = point.object();
  if (!_source) return;
  _source->transform().SetParent(&point, true);
  // The parent change keeps the world position, so the offset is zeroed to put the source exactly
  // on the point.
  _source->transform().SetLocalPosition(eng::Vec3(0));
}

std::shared_ptr<SoundAsset> SoundAsset::GetSoloSource() const {
  auto copy = std::make_shared<SoundAsset>();
  copy->name = name;
  copy->_audioClips = _audioClips;
  copy->_settings = _settings;
  // Effects are cloned because each one holds a single asset's source, clip and progress.
  for (const auto& effect : _effects) copy->_effects.push_back(effect->Clone());
  // Comes last, since registering initialises the copy from its clips, settings and effects.
  // Without a manager the copy has no source.
  if (_soundManager) _soundManager->AddAssets(copy);
  return copy;
}

void SoundAsset::ClearUp() {
  if (!_soundManager) return;
  for (auto& effect : _effects) effect->tick.Disconnect();
}

}  // namespace pkg
