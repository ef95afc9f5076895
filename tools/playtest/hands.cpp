/*
 * Turns touches and keys into injected input events, keeping one finger's state so that a second
 * press lifts the first and a stray release sends nothing.
 */
#include "hands.h"

namespace playtest {

using Kind = eng::PointerEvent::Kind;

void Hands::Down(eng::Vec2 at) {
  if (held_) Up();
  at_ = at;
  held_ = true;
  input_.InjectPointer({Kind::Down, at, 0});
}

void Hands::Move(eng::Vec2 at) {
  at_ = at;
  input_.InjectPointer({Kind::Move, at, 0});
}

void Hands::Up() {
  if (!held_) return;
  held_ = false;
  input_.InjectPointer({Kind::Up, at_, 0});
}

void Hands::Key(eng::Key key) {
  input_.InjectKey(key, true);
  input_.InjectKey(key, false);
}

}  // namespace playtest
