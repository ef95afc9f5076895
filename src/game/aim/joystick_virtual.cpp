/*
 * Touch events open and close a session, and the frame step reports a direction while one is open.
 * Each report is taken from the gap between the finger and `_lastTouch`, after which that point
 * moves part of the way to the finger. Listeners hear a start before the session's first
 * direction.
 */
#include "game/aim/joystick_virtual.h"

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/aim/quib_helper.h"

namespace game {
namespace {
constexpr double kCaughtUp = 1e-5;

/// Moves an element so that its pivot lies on a window position.
void MoveTo(eng::ui::RectTransform& rect, eng::Vec2 screen) {
  // The local origin is the pivot, so this is where the pivot now lies in the window.
  eng::Vec2 pivot = rect.geometry().toScreen.Apply(eng::Vec2(0));
  eng::Transform* parent = rect.transform().parent();
  eng::Vec2 scale = parent ? eng::ui::GeometryOf(*parent).toScreen.scale : eng::Vec2(1);
  if (scale.x == 0 || scale.y == 0) return;
  // The offset is in window units and the anchored position in the parent's: with a parent scale
  // of 2, a 30 pixel offset moves the element by 15. A zero scale has no such conversion, hence
  // the return above.
  rect.anchoredPosition += (screen - pivot) / scale;
}
}  // namespace

void JoystickVirtual::OnCreate() {
  _circleImage = GetComponent<eng::ui::Image>();
  _rectCircle = GetComponent<eng::ui::RectTransform>();
  if (transform().childCount() > 0) {
    eng::SceneObject& stick = transform().GetChild(0).object();
    _stickImage = stick.GetComponent<eng::ui::Image>();
    _rectStick = stick.GetComponent<eng::ui::RectTransform>();
  }
  _playerInput = std::make_unique<PlayerInput>();
  TouchEnded();
}

void JoystickVirtual::OnEnable() {
  _started = _playerInput->Touch().started.Subscribe(*this, [this] { TouchStarted(); });
  _ended = _playerInput->Touch().canceled.Subscribe(*this, [this] { TouchEnded(); });
  _playerInput->Enable();
}

void JoystickVirtual::OnDisable() {
  _direction = eng::Vec3(0);
  handleUpdateDirection.Raise(eng::Vec3(0));
  _started.Disconnect();
  _ended.Disconnect();
  _playerInput->Disable();
  // The release of a touch held now never reaches this joystick: without this it would report
  // a finger that is gone once it is switched on again.
  _isTouch = false;
  ShowImages(false);
}

void JoystickVirtual::OnFrame() {
  if (!_isTouch) return;
  glm::dvec2 finger(_playerInput->TouchPosition().ReadVector());
  glm::dvec2 trail = _lastTouch - finger;
  double length = glm::length(trail);
  // A trailing point at (0, 10) and a finger at (0, 4) give (0, 6) / 6 = (0, 1). Below the
  // threshold the direction is zero, which also avoids dividing by a zero length.
  glm::dvec2 direction = length > kCaughtUp ? trail / length : glm::dvec2(0);
  _direction = eng::Vec3(static_cast<float>(direction.x), static_cast<float>(direction.y), 0);
  // The part of the gap closed this frame: `_lerpDirection` 2 and a step of 0.02 close 4%.
  double rate = eng::Clamp01(engine().time().smoothDelta() * _lerpDirection);
  glm::dvec2 next = _lastTouch + (finger - _lastTouch) * rate;
  // Nothing left that the step can close: the point has caught up.
  _lastTouch = rate > 0 && next == _lastTouch ? finger : next;
  handleUpdateDirection.Raise(Direction());
}

void JoystickVirtual::TouchStarted() {
  if (QuibHelper::IsOverUi(*_playerInput)) return;
  _isTouch = true;
  handleStartInput.Raise();
  PlaceAt(_playerInput->TouchPosition().ReadVector());
  ShowImages(true);
}

void JoystickVirtual::TouchEnded() {
  _isTouch = false;
  // Raised before the direction is cleared, so a listener can still read the last one through
  // Direction().
  handleEndInput.Raise();
  _direction = eng::Vec3(0);
  ShowImages(false);
}

void JoystickVirtual::ShowImages(bool shown) {
  if (_circleImage) _circleImage->SetEnabled(shown);
  if (_stickImage) _stickImage->SetEnabled(shown);
}

void JoystickVirtual::PlaceAt(eng::Vec2 screen) {
  // The circle goes first because the stick is its child and moves along with it; placing the
  // stick first would let the circle carry it off the finger.
  if (_rectCircle) MoveTo(*_rectCircle, screen);
  if (_rectStick) MoveTo(*_rectStick, screen);
}

}  // namespace game
