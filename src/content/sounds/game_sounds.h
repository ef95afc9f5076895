#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/match/tn_game_state.h"

namespace eng {
class SceneObject;
}

namespace content {

class ArenaData;

/// The game scene's sounds: the music of the lobby and of the match, blocks taking paint, the
/// gold paid out, the shop's entries popping in and a purchase, the match's last seconds, the
/// verdict, the count-up and a new rank. Made with the scene, it gives both sides their landing sounds, the
/// launchers their throw and the buffs theirs.
class GameSounds : public eng::Component {
 public:
  explicit GameSounds(ArenaData& data) : data_(data) {}
  void OnCreate() override;

 private:
  void EnterState(game::TNGameState state);
  void ExperienceCounted();
  void RankReached(int rank);
  void GoldCounted(int gold);
  void BlockPainted();
  /// Hooks the match clock and the shop's entries once the interface manager has made the canvas.
  void HookInterface();

  ArenaData& data_;
  bool inMatch_ = false;
  bool counting_ = false;
  int gold_ = 0;
  int rank_ = 0;
  std::int64_t lastTickFrame_ = -1;
  std::int64_t lastPopFrame_ = -1;
  bool interfaceHooked_ = false;
};

/// A buff's sound, played once each time the buff is taken by a ball.
class BuffSound : public eng::Component {
 public:
  explicit BuffSound(std::string_view sound) : sound_(sound) {}
  void OnCreate() override;
  void OnEnable() override { played_ = false; }

 private:
  std::string_view sound_;
  bool played_ = false;
};

/// Every button under `root` clicks when pressed.
void AddButtonClicks(eng::SceneObject& root);

}  // namespace content
