#pragma once

#include <memory>
#include <vector>

#include "engine/render/effects/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/buffs/pool_manager.h"

namespace eng {
class Camera;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace eng

namespace game {

/// The icons in flight toward their target on the interface: each flies in, bumps the target
/// and goes back to the pool.
class UIData : public eng::DataAsset {
 public:
  using ChangeScoreValue = eng::Event<>;

  float _speedMove = 10;
  float _valueAddScale = 0.1f;
  /// Raised as each icon arrives.
  ChangeScoreValue AddScore;

  void Init(eng::ui::Canvas* canvas, eng::ui::RectTransform* target);
  /// Moves the object under the canvas where it shows now, and sends it to the target.
  void AddDiamondToList(eng::SceneObject& object);
  /// One frame of the flight.
  void UpdateData();
  std::size_t InFlight() const { return _images.size(); }

 private:
  std::vector<eng::Ref<eng::ui::RectTransform>> _images;
  eng::Ref<eng::ui::Canvas> _canvas;
  eng::Ref<eng::ui::RectTransform> _target;
};

/// The scene side of the flying icons: starts the flights' data and drives it each frame.
/// (A presentation component, unrelated to the match's state.)
class GameState : public eng::Component {
 public:
  UIData* _uiData = nullptr;
  eng::Ref<eng::ui::Canvas> _canvas;
  eng::Ref<eng::ui::RectTransform> _tagretForUIdata;

  void OnCreate() override;
  void OnFrame() override;
};

/// A star burst whose dying particles become interface icons that fly to the target.
class StarsParticle : public eng::Component, public IPool {
 public:
  std::shared_ptr<eng::Template> _starImage;
  UIData* _uiData = nullptr;

  void OnCreate() override;
  void OnFrame() override;
  void OnSpawn() override;
  void OnDespawn() override {}

 private:
  eng::Ref<eng::ParticleSystem> _particleSystem;
  std::vector<eng::Particle> _particles;
  eng::Ref<eng::Camera> _camera;
};

}  // namespace game
