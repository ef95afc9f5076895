/*
 * Callers store a direction and a speed, and the frame step turns them into a movement clamped to
 * the current look's bounds.
 */
#include "game/aim/tn_aim_controller.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "game/level/type_block_settings.h"

namespace game {
namespace {
Block::TypeBlock LookOf(const TypeBlockSettings* settings) {
  return settings ? settings->CurrentType() : Block::TypeBlock::Block;
}
}  // namespace

void TNAimController::OnCreate() {
  _defaultSpeed = _speedMove;
  // The configured value has just been kept as the full speed; zero holds the marker still until a
  // caller gives it a speed.
  _speedMove = 0;
}

void TNAimController::OnStart() { EndAim(); }

const eng::Vec3& TNAimController::MinPos() const {
  return TypeBlockSettings::ForLook(LookOf(_settings), _minPosDefault, _minPosGrass);
}

const eng::Vec3& TNAimController::MaxPos() const {
  return TypeBlockSettings::ForLook(LookOf(_settings), _maxPosDefault, _maxPosGrass);
}

void TNAimController::Show(bool shown) {
  if (_aimObject) _aimObject->SetActive(shown);
  if (_spriteObject) _spriteObject->SetActive(shown);
}

void TNAimController::StartAim() {
  _speedMove = 0;
  Show(true);
}

void TNAimController::EndAim() {
  _speedMove = 0;
  Show(false);
  transform().SetLocalPosition(kRestPosition);
}

void TNAimController::Move(const eng::Vec3& direction, float speed) {
  _direction = direction * 0.9f;
  // Treats `speed` as a share of the full speed: 0.5 with a default of 2 gives 1.
  _speedMove = eng::Clamp01(speed) * _defaultSpeed;
}

void TNAimController::OnFrame() {
  // No direction also means no clamping, so a marker put back at rest is not pulled into the
  // bounds.
  if (glm::dot(_direction, _direction) < 1e-10f) return;
  eng::Transform& own = transform();
  own.Translate(own.rotation() * (_direction * (_speedMove * engine().time().smoothDelta())));
  const eng::Vec3& low = MinPos();
  const eng::Vec3& high = MaxPos();
  eng::Vec3 at = own.position();
  // With bounds of -8.5 to 8.5, an x of 9 becomes 8.5.
  own.SetPosition(eng::Vec3(std::clamp(at.x, low.x, high.x), low.y, std::clamp(at.z, low.z, high.z)));
}

}  // namespace game
