#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/aim/player_input.h"

namespace eng::ui {
class Image;
class RectTransform;
}  // namespace eng::ui

namespace game {

/// The floating joystick of the game canvas, on the circle image (its child 0 is the stick). A
/// touch that begins off the interface shows it at the finger; each frame of the touch it
/// reports the unit direction from the finger toward a point that trails the finger, so pulling
/// back steers forward, and the report goes on until the trailing point has caught up.
class JoystickVirtual : public eng::Component {
 public:
  // Set by content: how fast the trailing point follows the finger, per second.
  float _lerpDirection = 2;

  eng::Event<> handleStartInput;
  eng::Event<> handleEndInput;
  /// (direction x, 0, direction y) each frame of a touch.
  eng::Event<eng::Vec3> handleUpdateDirection;

  void OnCreate() override;
  void OnEnable() override;
  /// Stops reporting: a zero direction, and a touch still held is dropped without an end.
  void OnDisable() override;
  void OnFrame() override;

  bool IsTouch() const { return _isTouch; }
  /// The last direction as (x, 0, y).
  eng::Vec3 Direction() const { return {_direction.x, 0, _direction.y}; }
  PlayerInput& Input() const { return *_playerInput; }

 private:
  void TouchStarted();
  void TouchEnded();
  void ShowImages(bool shown);
  void PlaceAt(eng::Vec2 screen);

  std::unique_ptr<PlayerInput> _playerInput;
  eng::Ref<eng::ui::Image> _circleImage;
  eng::Ref<eng::ui::Image> _stickImage;
  eng::Ref<eng::ui::RectTransform> _rectCircle;
  eng::Ref<eng::ui::RectTransform> _rectStick;
  eng::Vec3 _direction{0};
  /// In double precision: in single precision the trailing point stalls a hair short of a
  /// resting finger, and the stale direction would steer the marker on for ever.
  glm::dvec2 _lastTouch{0, 0};
  bool _isTouch = false;
  eng::ScopedConnection _started;
  eng::ScopedConnection _ended;
};

}  // namespace game
