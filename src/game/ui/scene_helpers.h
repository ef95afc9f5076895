#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace eng {
class AudioClip;
class AudioSource;
class Material;
class MeshRenderer;
}  // namespace eng

namespace game {

/// Quits on an Android phone when its back key goes down; does nothing elsewhere.
class QuibAndroidExit : public eng::Component {
 public:
  void OnFrame() override;
};

/// Plays a scene's clips, each on a child source named after it, made on the clip's first play.
/// One per scene: a second destroys its own object.
class TNSoundManager : public eng::Component {
 public:
  static TNSoundManager* Instance();

  std::vector<eng::Ref<eng::AudioSource>> _sources;

  void OnCreate() override;
  void PlayOneShot(const std::shared_ptr<eng::AudioClip>& clip);
};

enum class TypeRepeatMaterial : int { OffsetX = 0, OffsetY = 1, AllAxis = 2 };

/// Scrolls a material's main texture by `speedRepeat` offset units a second.
class RepeatImage : public eng::Component {
 public:
  std::shared_ptr<eng::Material> repeatMaterial;
  TypeRepeatMaterial materialRepeatType = TypeRepeatMaterial::OffsetX;
  float speedRepeat = 0;

  void OnFrame() override;

 private:
  eng::Vec2 _materialOffset{0, 0};
};

/// A water surface with a detailed and a plain material.
class QuibWaterController : public eng::Component {
 public:
  std::shared_ptr<eng::Material> highQuality, lowQuality;
  bool qualityHigh = true;

  void OnStart() override;
  void UpdateQuality();
  void ChangeQuality();

 private:
  eng::Ref<eng::MeshRenderer> _renderer;
};

/// An interface effect that hides its object 4 s of game time after each showing.
class QuibParticleUi : public eng::Component {
 public:
  void OnEnable() override;

 private:
  eng::Routine HideLater();
};

/// Slows the game to a quarter of its pace, and back.
class SlowmoToggler : public eng::Component {
 public:
  void Slowmo(bool slow);
};

}  // namespace game
