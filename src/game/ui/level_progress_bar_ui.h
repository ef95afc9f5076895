#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace eng::ui {
class Image;
class RectTransform;
}  // namespace eng::ui

namespace game {

class LevelsBoard;

/// The progress within the current rank as a filling bar with a cursor along it. The fill
/// starts at the ladder's progress and then eases toward each new one.
class LevelProgressBarUi : public eng::Component {
 public:
  // Set by content. `_minMax` holds the cursor's x at an empty and at a full bar.
  LevelsBoard* _levelsBoard = nullptr;
  eng::Ref<eng::ui::Image> _imageProgress;
  eng::Ref<eng::ui::RectTransform> _cursor;
  eng::Vec2 _minMax{0, 0};

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  float _currentProgress = 0;
  eng::ScopedConnection _progressListener;
};

}  // namespace game
