/*
 * Sells one ability: enabling sets the price, starting links the ability to this entry, and a
 * click takes the gold, locks the entry and makes a countdown that runs the ability. When the
 * countdown ends, the ability unlocks the entry through that link.
 */
#include "game/ui/tn_ability_icons.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "game/board/player.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_ability.h"
#include "game/ui/tn_ability_timer.h"
#include "game/ui/tn_grid_layout.h"

namespace game {
namespace {

void Paint(const eng::Ref<eng::ui::Graphic>& graphic, const eng::Color& color) {
  if (graphic) graphic->color = color;
}

}  // namespace

void TNAbilityIcons::OnEnable() {
  // Shop level 0 gives 100 and level 2 gives 500; the price then holds until the next enabling.
  _cost = 100 + 200 * (gameManager ? gameManager->LevelShop() : 0);
  if (_textCostAbility) _textCostAbility->SetText(fmt::format("{}", _cost));
  if (_bgImage) _bgImage->transform().SetLocalScale(eng::Vec3(0));
}

void TNAbilityIcons::OnStart() {
  // Remembered before SetStateAbility first changes the sprite, since unlocking puts this one
  // back.
  if (bgImage) _defaultSprite = bgImage->sprite;
  if (currentAbility) currentAbility->Init(*this);
  SetStateAbility(true);
}

void TNAbilityIcons::SetStateAbility(bool available) {
  _isBuy = !available;
  if (_iconsIsBuy) _iconsIsBuy->SetActive(!available);
  const eng::Color& tint = available ? _enabledColor : _disableColor;
  if (bgImage) bgImage->sprite = available ? _defaultSprite : _lockSplite;
  Paint(iconImage, tint);
  Paint(_textCostAbility, available ? _defaultColorTextCost : _disableColor);
  Paint(_textNameAbility, tint);
  Paint(_iconGold, tint);
  Paint(_textValueAbility, available ? _defaultColorTextValueAbility : _disableColor);
}

void TNAbilityIcons::Click() {
  if (_isBuy) return;
  if (currentPlayer) currentPlayer->RemoveResources(_cost);
  // Locked before Init raises the start event, so a click made by a listener finds the entry
  // already sold.
  SetStateAbility(false);
  if (prefabTimer && currentAbility) {
    auto& countdown = eng::engine().Instantiate(*prefabTimer);
    auto* timer = countdown.GetComponent<TNAbilityTimer>();
    timer->Init(*currentAbility);
    if (_tnGridLayout) _tnGridLayout->AddAbility(*timer);
  }
  handleOnClick.Raise();
}

}  // namespace game
