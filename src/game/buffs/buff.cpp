/*
 * Gives buffs their shared behaviour: the spawn offset follows the current look, or the plain one
 * without settings, and a landing just raises completion for the listeners.
 */
#include "game/buffs/buff.h"

#include "game/buffs/buff_manager.h"
#include "game/level/type_block_settings.h"

namespace game {

void Buff::OnCreate() { OnBuffSpawn.Raise(*this); }

const eng::Vec3& Buff::PointSpawn() const {
  auto look = _settings ? _settings->CurrentType() : Block::TypeBlock::Block;
  return TypeBlockSettings::ForLook(look, _pointSpawn, _pointSpawnGrass);
}

void Buff::Init(BuffManager& manager) { _buffManager = manager; }

void Buff::OnBallCollision(Bullet&) { OnBuffComplete.Raise(*this); }

}  // namespace game
