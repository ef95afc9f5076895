#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace eng {
class Engine;
}
namespace game {
class Block;
class TNGameManager;
class TNGameUI;
class TNPlayerController;
class TNWeaponController;
}  // namespace game

namespace playtest {

/// The screens a person tells apart.
enum class Screen { Splash, Lobby, Tutorial, Match, Shop, Result, Other };
const char* NameOf(Screen screen);

/// A block as seen from above: where it is and whose colour it shows.
struct SeenBlock {
  enum class Owner { Free, Mine, Rival, Disabled };
  eng::Vec3 position{0};
  Owner owner = Owner::Free;
};

/// What a person looking at the window sees of the game: the screen, the buttons, the board with
/// its colours and buffs, the aim marker, the reload bar and the gold. Window positions are in
/// pixels from the bottom left, as pointer events take them.
class Sight {
 public:
  explicit Sight(eng::Engine& engine);

  Screen screen() const;
  /// The centre of the shown, answering button whose object has that name.
  std::optional<eng::Vec2> Button(std::string_view name) const;
  /// The centres of every shown, answering button on screen.
  std::vector<eng::Vec2> Buttons() const;
  /// Whether a press there would land on the interface rather than the board.
  bool OverInterface(eng::Vec2 window) const;
  eng::Vec2 WindowSize() const;
  /// The engine's smoothed frame time, which the joystick and the marker move by.
  float FrameSeconds() const;

  // The match.
  /// The reload bar is full: a touch now aims.
  bool Loaded() const;
  /// The local player's aim marker on the ground; none outside a match.
  std::optional<eng::Vec3> Marker() const;
  /// How far the marker moves in one second.
  float MarkerSpeed() const;
  /// How fast the joystick's trailing point follows the finger, as a player comes to feel it.
  float JoystickTrailing() const;
  std::vector<SeenBlock> Board() const;
  std::vector<eng::Vec3> Buffs() const;
  int Gold() const;
  /// The shop button is lit: the gold covers the price.
  bool ShopLit() const;
  std::optional<eng::Vec2> ShopButton() const;
  /// The tutorial window's button.
  std::optional<eng::Vec2> TutorialButton() const;
  /// Where the marker may go: (min x, min z) and (max x, max z).
  std::pair<eng::Vec2, eng::Vec2> MarkerBounds() const;
  /// The shop's cards not yet bought, by their index in the shop, with their centres.
  std::vector<std::pair<std::size_t, eng::Vec2>> ShopCards() const;
  /// The result window's count-up has ended and its buttons are back.
  bool ResultDone() const;

  game::TNGameUI* gameUi() const;
  game::TNGameManager* gameManager() const;
  game::TNWeaponController* launcher() const;
  game::TNPlayerController* side(int id) const;

 private:
  eng::Engine& engine_;
  mutable eng::Ref<game::TNGameUI> gameUi_;
};

}  // namespace playtest
