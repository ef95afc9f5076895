#pragma once

#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "engine/ui/texture.h"

namespace game {

/// The player's nickname, saved at every change, and the names the computer opponent may take.
class PlayerNames : public eng::DataAsset {
 public:
  static constexpr const char* kNickKey = "PlayerNickName";

  // Set by content: at least one name.
  std::vector<std::string> namesPlayer;
  /// Flag pictures; the first is the player's.
  std::vector<eng::ui::Sprite> flags;

  const std::string& PlayerName() const { return _playerName; }
  /// Stores and saves the name.
  void PlayerName(const std::string& name);
  /// The saved name, or "Player" on a first run; saved at once either way.
  void LoadRandomNickName();
  const std::string& RandomName() const;
  const eng::ui::Sprite& RandomFlag() const;

 private:
  std::string _playerName = "Player";
};

}  // namespace game
