#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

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

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::ScopedConnection _current, _next, _progressListener;
};

}  // namespace game
