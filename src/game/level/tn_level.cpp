/*
 * Switches the parts of a level on and off and passes grid building to the generator on the same
 * object. OnCreate looks that generator up; until then, or without one, LevelInit does nothing and
 * the block list is empty. Content references that are unset are skipped.
 */
#include "game/level/tn_level.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "game/level/tn_level_generator.h"

namespace game {
namespace {
void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlaceUnder(eng::Transform& side, const eng::Ref<eng::SceneObject>& point) {
  if (!point) return;
  // Parenting keeps the world pose first; clearing the local position then moves the side onto the
  // point.
  side.SetParent(&point->transform(), true);
  side.SetLocalPosition(eng::Vec3(0));
}
}  // namespace

void TNLevel::OnCreate() { _levelGenerator = GetComponent<TNLevelGenerator>(); }

void TNLevel::CurrentState(LevelState state) {
  _currentState = state;
  switch (state) {
    case LevelState::Disable:
    case LevelState::Enabled:
      Show(_objectProps, state == LevelState::Enabled);
      Show(_objectWater, true);
      return;
  }
  throw std::out_of_range("level state out of range");
}

const std::vector<eng::Ref<Block>>& TNLevel::CurrentBlocks() const {
  // Static, so the returned reference outlives the call.
  static const std::vector<eng::Ref<Block>> none;
  return _levelGenerator ? _levelGenerator->CurrentBlock() : none;
}

void TNLevel::LevelInit(PresetGenerator& preset) {
  if (_levelGenerator) _levelGenerator->LoadLevel(preset);
}

void TNLevel::DisableLevel() {
  Show(_particleSystem, false);
  CurrentState(LevelState::Disable);
}

void TNLevel::PlayParticles() { Show(_particleSystem, true); }

void TNLevel::SpawnPlayers(eng::Transform& player, eng::Transform& ai) {
  PlaceUnder(player, pointSpawnPlayer);
  PlaceUnder(ai, pointSpawnAI);
}

}  // namespace game
