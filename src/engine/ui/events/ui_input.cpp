/*
 * Forwards key queries and the text entry switch to the engine's `Input`.
 */
#include "engine/ui/events/ui_input.h"

namespace eng::ui {

bool EngineUiInput::KeyPressed(Key key) const { return input_.KeyPressed(key); }

void EngineUiInput::SetTextEntry(bool on) { input_.SetTextEntry(on); }

}  // namespace eng::ui
