/*
 * Writes the count with a plus sign, so 5 reads "+5", then plays the pop.
 */
#include "game/ui/tn_text_add_gold.h"

#include <fmt/format.h>

#include "engine/render/animation/scale_feedback.h"
#include "engine/ui/text/label.h"

namespace game {

void TNTextAddGold::Init(int count) {
  if (_textGold) _textGold->SetText(fmt::format("+{}", count));
  if (_feedbacks) _feedbacks->Pop();
}

}  // namespace game
