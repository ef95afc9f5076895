#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/quib_timer.h"

namespace eng {
class SceneObject;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace ui
}  // namespace eng

namespace game {

class Player;
class TNGameManager;

/// A timed ability the shop sells: its effect begins and ends with its two actions.
struct TNAbility {
  float timeJob = 10;
  std::function<void()> handleStartAbility;
  std::function<void()> handleEndAbility;
};

/// The in-match shop: open for 10 seconds, each visit of a match dearer than the last (100, 300,
/// 500 ...); a timeout buys one entry at random. A bought entry stays locked while its ability
/// runs. The shop closes without buying when the match ends, and a new match ends every ability.
class TNAbilityShop : public eng::Component {
 public:
  struct Entry {
    TNAbility ability;
    eng::Ref<eng::ui::Label> _textCostAbility, _textTimer;
    eng::Ref<eng::SceneObject> _iconsIsBuy;
  };

  // Set by content.
  TNGameManager* gameManager = nullptr;
  Player* currentPlayer = nullptr;
  eng::Ref<eng::SceneObject> _windowShop;
  eng::Ref<eng::ui::Label> _textTimerShop;
  std::vector<Entry> entries;
  int _shopSeconds = 10;
  /// The button that opens the shop, lit only while the gold covers the price.
  eng::Ref<eng::ui::Button> _buttonShop;
  eng::Ref<eng::ui::CanvasGroup> _buttonShopLook;

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

  void ShowShop();
  /// Closes the window; each close raises the next visit's price.
  void HideShop();
  void Click(std::size_t index);
  int Cost() const;
  bool IsBuy(std::size_t index) const { return _running.at(index) != nullptr; }

 private:
  eng::Routine RunAbility(std::size_t index);
  /// `stop` ends the running countdown too; the countdown itself ends without it.
  void EndAbility(std::size_t index, bool stop);
  void EndAllAbilities();
  void ShowTimeLeft(TimerTime left);

  std::unique_ptr<QuibTimer> _timer;
  std::vector<std::shared_ptr<eng::RoutineHandle>> _running;
  eng::ScopedConnection _tick, _end, _state;
};

}  // namespace game
