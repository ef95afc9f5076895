#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/texture.h"

namespace eng::ui {
class Image;
class Label;
}  // namespace eng::ui

namespace game {

class LevelsBoard;

/// Shows the player's rank, the next one and the progress between them, following the ladder
/// while it is enabled.
class TNRankBar : public eng::Component {
 public:
  // Set by content.
  LevelsBoard* levelsBoard = nullptr;
  eng::Ref<eng::ui::Label> _textCurrent, _textCurrentExperience, _textNext, _textNextExperience;
  eng::Ref<eng::ui::Image> _progress;
  /// The shields of the current and the next rank, and one picture for each rank, lowest first.
  eng::Ref<eng::ui::Image> _shieldCurrent, _shieldNext;
  std::vector<eng::ui::Sprite> _shields;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowShields();

  eng::ScopedConnection _current, _next, _progressListener;
};

}  // namespace game
