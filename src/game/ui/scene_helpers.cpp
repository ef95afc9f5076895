/*
 * Small scene components that work independently: a quit on Android's back key, a sound player, a
 * scrolling texture, a water quality switch, an effect that hides itself and a time scale switch.
 * The sound player is found through one reference in the engine's state, which the first instance
 * claims.
 */
#include "game/ui/scene_helpers.h"

#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/resources/material.h"

namespace game {
namespace {

struct FirstSoundManager {
  eng::Ref<TNSoundManager> instance;
};

eng::Ref<TNSoundManager>& SoundInstance() { return eng::engine().State<FirstSoundManager>().instance; }

}  // namespace

void QuibAndroidExit::OnFrame() {
  auto& engine = eng::engine();
  if (engine.config().platform != eng::PlatformKind::Android) return;
  if (auto* input = engine.Find<eng::Input>(); input && input->KeyPressed(eng::Key::Back)) engine.Quit();
}

TNSoundManager* TNSoundManager::Instance() { return SoundInstance().Get(); }

void TNSoundManager::OnCreate() {
  // A live reference means another manager came first, so this object goes and the earlier one
  // stays registered.
  if (SoundInstance()) {
    eng::engine().Destroy(object());
    return;
  }
  SoundInstance() = *this;
}

void TNSoundManager::PlayOneShot(const std::shared_ptr<eng::AudioClip>& clip) {
  if (!clip) return;
  eng::AudioSource* source = nullptr;
  for (auto& candidate : _sources) {
    // The match is by name, so two clips with the same name share a source; the clip itself is
    // still passed to it below.
    if (candidate && candidate->object().name() == clip->name) {
      source = candidate.Get();
      break;
    }
  }
  if (!source) {
    auto& child = eng::engine().CreateObject(clip->name, &transform());
    source = &child.AddComponent<eng::AudioSource>();
    _sources.emplace_back(source);
  }
  source->PlayOneShot(clip);
}

void RepeatImage::OnFrame() {
  if (!repeatMaterial) return;
  const float step = eng::engine().time().smoothDelta() * speedRepeat;
  switch (materialRepeatType) {
    case TypeRepeatMaterial::OffsetX: _materialOffset.x += step; break;
    case TypeRepeatMaterial::OffsetY: _materialOffset.y += step; break;
    case TypeRepeatMaterial::AllAxis: _materialOffset += eng::Vec2(step); break;
    default: throw std::out_of_range("materialRepeatType");
  }
  // The offset is written to the material itself, so whatever else shares that material scrolls
  // too.
  repeatMaterial->mainTextureOffset = _materialOffset;
}

void QuibWaterController::OnStart() {
  _renderer = GetComponent<eng::MeshRenderer>();
  UpdateQuality();
}

void QuibWaterController::UpdateQuality() {
  // Does nothing before OnStart has found the renderer; qualityHigh set earlier is applied then.
  if (_renderer) _renderer->material = qualityHigh ? highQuality : lowQuality;
}

void QuibWaterController::ChangeQuality() {
  qualityHigh = !qualityHigh;
  UpdateQuality();
}

void QuibParticleUi::OnEnable() { StartRoutine(HideLater()); }

eng::Routine QuibParticleUi::HideLater() {
  co_await eng::Seconds{4.0};
  object().SetActive(false);
}

void SlowmoToggler::Slowmo(bool slow) { eng::engine().time().SetScale(slow ? 0.25f : 1.0f); }

}  // namespace game
