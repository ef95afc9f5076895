/*
 * Copies the font from the manager's settings to the label, whose typeface stays unchanged when
 * the manager or its settings are absent.
 */
#include "core/ui/quib_ui_text.h"

#include "core/ui/quib_ui_manager.h"
#include "engine/ui/text/label.h"

namespace core {

void QuibUIText::OnStart() {
  auto* label = object().GetComponent<eng::ui::Label>();
  if (!label || !QuibUiManager::HasInstance()) return;
  if (auto& settings = QuibUiManager::Instance()->settings) label->typeface = settings->fontAsset;
}

}  // namespace core
