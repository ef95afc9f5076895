/*
 * Defines one action map in code, then resolves its actions by name into plain pointers, which
 * stay usable because the asset that holds them is owned here.
 */
#include "game/aim/player_input.h"

namespace game {
namespace {
std::unique_ptr<eng::InputActions> Define() {
  using eng::InputAction;
  using eng::InputBinding;
  using eng::Key;
  auto asset = std::make_unique<eng::InputActions>();
  asset->name = PlayerInput::kAssetName;
  auto& map = asset->AddMap(PlayerInput::kMapName);
  map.AddAction("TouchPosition", InputAction::Kind::Value, {InputBinding::PointerPosition()});
  map.AddAction("TouchDelta", InputAction::Kind::Value, {InputBinding::PointerDelta()});
  map.AddAction("Touch", InputAction::Kind::Button, {InputBinding::PointerPress()});
  map.AddAction("Move", InputAction::Kind::Value, {InputBinding::KeyVector(Key::W, Key::S, Key::A, Key::D)});
  return asset;
}
}  // namespace

// Members are initialised in the order of their declaration, so `_asset` must stay declared before
// the pointers, whose lookups dereference it.
PlayerInput::PlayerInput()
    : _asset(Define()),
      _touchPosition(&_asset->Map(kMapName).Action("TouchPosition")),
      _touchDelta(&_asset->Map(kMapName).Action("TouchDelta")),
      _touch(&_asset->Map(kMapName).Action("Touch")),
      _move(&_asset->Map(kMapName).Action("Move")) {}

}  // namespace game
