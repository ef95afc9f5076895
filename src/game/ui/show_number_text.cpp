/*
 * Joins a prefix, a formatted number and a suffix into a label's text; without a label, showing
 * does nothing.
 */
#include "game/ui/show_number_text.h"

#include <fmt/format.h>

#include "engine/ui/text/label.h"
#include "game/ui/quib_format_number.h"

namespace game {

void ShowIntTextUi::Show(int n) {
  if (_text) _text->SetText(prefix + QuibFormatNumber::FormatNumber(n) + suffix);
}

void ShowFloatTextUi::Show(float x) {
  if (_text) _text->SetText(prefix + fmt::format("{:.1f}", x) + suffix);
}

}  // namespace game
