/*
 * Passes the current touch position to the interface; without an interface the answer is false.
 */
#include "game/aim/quib_helper.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/aim/player_input.h"

namespace game {

bool QuibHelper::IsOverUi(const PlayerInput& input) {
  auto* ui = eng::engine().Find<eng::Ui>();
  return ui && ui->IsOverInterface(input.TouchPosition().ReadVector());
}

}  // namespace game
