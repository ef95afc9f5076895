#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "engine/ui/color.h"
#include "engine/ui/texture.h"

namespace eng::ui {
class Graphic;
class Image;
class Label;
}  // namespace eng::ui

namespace game {

class Player;
class TNAbility;
class TNGameManager;
class TNGridLayout;

/// One entry of the shop: it sells its ability at the visit's price and stays locked while the
/// ability runs.
class TNAbilityIcons : public eng::Component {
 public:
  // Set by content.
  TNGameManager* gameManager = nullptr;
  Player* currentPlayer = nullptr;
  TNAbility* currentAbility = nullptr;
  /// Makes the countdown (an object with a `TNAbilityTimer`) shown while the ability runs.
  std::shared_ptr<eng::Template> prefabTimer;
  eng::Ref<TNGridLayout> _tnGridLayout;
  /// Raised after a purchase.
  eng::Event<> handleOnClick;
  /// Raised when the shop reveals the entry: its appearing animation.
  eng::Event<> handleShowIcon;
  eng::Ref<eng::ui::Image> bgImage;
  eng::Ref<eng::ui::Graphic> iconImage, _iconGold;
  eng::ui::Sprite _lockSplite;
  eng::Color _enabledColor{1, 1, 1, 1}, _disableColor{0.6f, 0.6f, 0.6f, 1};
  eng::Color _defaultColorTextCost{1, 1, 1, 1}, _defaultColorTextValueAbility{1, 1, 1, 1};
  eng::Ref<eng::ui::Label> _textNameAbility, _textCostAbility, _textValueAbility;
  eng::Ref<eng::SceneObject> _iconsIsBuy;
  /// The entry's visual body, which the reveal scales in.
  eng::Ref<eng::SceneObject> _bgImage;

  /// Prices the entry for this visit and hides its body until the reveal.
  void OnEnable() override;
  void OnStart() override;

  /// Buys the ability unless it runs already. The gold is taken without a balance check.
  void Click();
  void SetStateAbility(bool available);
  void Show() { handleShowIcon.Raise(); }

  bool IsBuy() const { return _isBuy; }
  int Cost() const { return _cost; }

 private:
  bool _isBuy = false;
  eng::ui::Sprite _defaultSprite;
  int _cost = 100;
};

}  // namespace game
