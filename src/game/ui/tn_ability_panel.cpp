/*
 * Raises the entries' show events one by one from a routine, hides their bodies together, and buys
 * at random through the entry's own Click.
 */
#include "game/ui/tn_ability_panel.h"

#include "engine/async/waits.h"
#include "engine/engine.h"
#include "game/ui/tn_ability_icons.h"

namespace game {

void TNAbilityPanel::Show() {
  // Without this stop two reveals would run side by side and raise the same entries' events twice.
  if (_reveal.running()) StopRoutine(_reveal);
  _reveal = StartRoutine(Reveal());
}

eng::Routine TNAbilityPanel::Reveal() {
  for (std::size_t i = 0; i < _icons.size(); ++i) {
    if (_icons[i]) _icons[i]->Show();
    co_await eng::Seconds{0.1};
  }
}

void TNAbilityPanel::HideIcons() {
  for (auto& icon : _icons) {
    if (icon && icon->_bgImage) icon->_bgImage->transform().SetLocalScale(eng::Vec3(0));
  }
}

void TNAbilityPanel::BuyRandomAbility() {
  if (_icons.empty()) return;
  const int index = eng::engine().random().Range(0, static_cast<int>(_icons.size()));
  if (auto& icon = _icons[static_cast<std::size_t>(index)]) icon->Click();
}

}  // namespace game
