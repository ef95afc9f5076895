#pragma once

#include "engine/scene/component.h"

namespace game {

class TNGameManager;

/// Starts the match state machine when the game scene starts, and saves the rank ladder when
/// the application goes to the background.
class TNGameLoader : public eng::Component {
 public:
  // Set by content.
  TNGameManager* gameManager = nullptr;

  void OnStart() override;
  void OnPause(bool paused) override;
};

}  // namespace game
