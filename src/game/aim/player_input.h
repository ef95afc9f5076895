#pragma once

#include <memory>

#include "engine/input/input_actions.h"

namespace game {

/// The game's own input actions: the map "Player" with "TouchPosition", "TouchDelta", "Touch"
/// (press and release) and "Move" (W, S, A, D). The pointer bindings serve a touch screen and a
/// mouse alike. Building it looks every name up, so a wrong definition fails here.
class PlayerInput {
 public:
  static constexpr const char* kAssetName = "PlayerInput";
  static constexpr const char* kMapName = "Player";

  PlayerInput();

  eng::InputActions& asset() const { return *_asset; }
  void Enable() { _asset->Enable(); }
  void Disable() { _asset->Disable(); }

  eng::InputAction& TouchPosition() const { return *_touchPosition; }
  eng::InputAction& TouchDelta() const { return *_touchDelta; }
  eng::InputAction& Touch() const { return *_touch; }
  eng::InputAction& Move() const { return *_move; }

 private:
  std::unique_ptr<eng::InputActions> _asset;
  eng::InputAction* _touchPosition;
  eng::InputAction* _touchDelta;
  eng::InputAction* _touch;
  eng::InputAction* _move;
};

}  // namespace game
