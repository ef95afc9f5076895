/*
 * Carries a landing from the struck block to its neighbours and keeps owner, colour and buff in
 * step. OnCollisionBullet runs EnabledBuff here first, then EnabledBuff and PaintBlock on the
 * blocks in radius. PaintBlock moves a block between the sides' lists and raises the event that
 * the player manager counts from. A buff arrives through SpawnBuff and leaves through
 * BuffCompleted, called by the buff's completion event or by OnDisable.
 */
#include "game/board/block.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/render/animation/scale_feedback.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "game/buffs/buff.h"
#include "game/buffs/pool_manager.h"
#include "game/level/tn_level.h"
#include "game/level/tn_level_generator.h"
#include "game/level/tn_level_manager.h"
#include "game/level/type_block_settings.h"
#include "game/weapon/bullet.h"

namespace game {
namespace {
constexpr float kPopGrowth = 0.2f;
}  // namespace

void Block::OnEnable() {
  if (!_settings) return;
  // Reads the look once by hand, since the subscription below only reports later changes.
  CurrentType(_settings->CurrentType());
  _lookConnection = _settings->HandleUpdateState.Subscribe(*this, [this](TypeBlock type) { CurrentType(type); });
}

void Block::OnStart() {
  if (!_feedback) return;
  float scale = transform().localScale().x;
  _feedback->baseScale = transform().localScale();
  // A smaller block gets a larger strength: scale 0.5 gives 0.2 / 0.5 = 0.4, scale 2 gives 0.1. A
  // zero scale gives 0 instead of dividing by it.
  _feedback->punch.strength = scale != 0 ? kPopGrowth / scale : 0;
}

void Block::OnDisable() {
  _lookConnection.Disconnect();
  // Treats the buff as completed so that it returns to the pool with the block; one with
  // _autoDestroy off is left alone by BuffCompleted.
  if (Buff* buff = _currentBuff.Get()) BuffCompleted(*buff);
  handleUpdateCurrentPlayer.Clear();
}

void Block::ShowMaterial(const std::shared_ptr<eng::Material>& material) {
  for (auto& renderer : _renderer) {
    if (renderer) renderer->material = material;
  }
}

void Block::CurrentState(StateBlock state) {
  _currentState = state;
  switch (state) {
    case StateBlock::Free: ShowMaterial(_defaultMaterial); return;
    case StateBlock::Disable: ShowMaterial(_disableMaterial); return;
    // The state does not say which side owns the block, so PaintBlock sets the colour.
    case StateBlock::Player: return;
  }
  throw std::out_of_range("block state out of range");
}

void Block::CurrentType(TypeBlock type) {
  _currentType = type;
  switch (type) {
    case TypeBlock::Block:
    case TypeBlock::Boing:
      if (_rendererBlock) _rendererBlock->SetEnabled(type == TypeBlock::Block);
      if (_grass) _grass->SetActive(type == TypeBlock::Boing);
      return;
  }
  throw std::out_of_range("block look out of range");
}

void Block::Init(TNLevelGenerator& generator) { _levelGenerator = generator; }

void Block::SetStateBlock(StateBlock state, TNPlayerController* controller) {
  // The state goes first because PaintBlock reads it: with Disable the controller is ignored,
  // while an unowned block set to Free ends up in Player.
  CurrentState(state);
  if (controller) PaintBlock(*controller);
}

void Block::PaintBlock(TNPlayerController& controller) {
  if (_currentState == StateBlock::Disable) return;
  if (!_currentPlayer) {
    _currentPlayer = &controller;
    if (controller.currentPlayer) controller.currentPlayer->AddBlock(*this);
    CurrentState(StateBlock::Player);
  } else if (_currentPlayer != &controller) {
    // Leaves the old side's list before joining the new one, so one block does not pay both sides.
    if (_currentPlayer->currentPlayer) _currentPlayer->currentPlayer->RemoveBlock(*this);
    _currentPlayer = &controller;
    if (controller.currentPlayer) controller.currentPlayer->AddBlock(*this);
  }
  // Raised after the owner is set, because listeners read CurrentPlayer() to recount. A repaint by
  // the same side raises it too.
  handleUpdateCurrentPlayer.Raise();
  if (controller.currentPlayer) ShowMaterial(controller.currentPlayer->playerColorBlock);
}

void Block::UpdateState() {
  if (_currentPlayer) handleUpdateCurrentPlayer.Raise();
}

void Block::OnCollisionBullet(Bullet& ball) {
  // The direct call lets the struck block react even when no level is loaded and the search below
  // finds nothing.
  EnabledBuff(ball);
  for (Block* block : GetBlockFromRadius()) {
    block->EnabledBuff(ball);
    if (TNPlayerController* owner = ball.CurrentPlayer()) block->PaintBlock(*owner);
  }
}

void Block::EnabledBuff(Bullet& ball) {
  bool local = ball.CurrentPlayer() && ball.CurrentPlayer()->IsLocalPlayer();
  if (Buff* buff = _currentBuff.Get()) {
    if (local && _levelGenerator) _levelGenerator->PlayHaptic(eng::HapticPreset::SoftImpact);
    buff->OnBallCollision(ball);
    // With a buff present, the block leaves it to the buff to end the ball.
    return;
  }
  if (local && _levelGenerator) _levelGenerator->PlayHaptic(eng::HapticPreset::LightImpact);
  ball.EndOnLanding();
}

std::vector<Block*> Block::GetBlockFromRadius() const {
  std::vector<Block*> found;
  TNLevel* level = _levelManager ? _levelManager->CurrentLoadLevel() : nullptr;
  if (!level) return found;
  eng::Vec3 center = transform().position();
  for (const auto& ref : level->CurrentBlocks()) {
    Block* block = ref.Get();
    if (block && glm::distance(block->transform().position(), center) <= _radius) found.push_back(block);
  }
  return found;
}

void Block::SpawnBuff(Buff& buff) {
  _currentBuff = buff;
  eng::Transform& placed = buff.transform();
  // Parented just long enough for PointSpawn() to be applied in the block's space, then detached
  // below.
  placed.SetParent(&transform(), true);
  placed.SetLocalPosition(buff.PointSpawn());
  _buffConnection = buff.OnBuffComplete.Subscribe(*this, [this](Buff& done) { BuffCompleted(done); });
  placed.SetParent(nullptr, true);
}

void Block::BuffCompleted(Buff& buff) {
  // A buff that stays keeps both its place in _currentBuff and its subscription, so it can
  // complete again at the next landing.
  if (!buff.AutoDestroy()) return;
  _buffConnection.Disconnect();
  PoolManager::SetPool(buff.object());
  if (_currentBuff == &buff) _currentBuff.Reset();
}

}  // namespace game
