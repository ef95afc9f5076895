/*
 * Eases a fill image toward the progress last reported by the levels board and places the cursor
 * at the drawn fill, so the two move together; the listener only stores the target.
 */
#include "game/ui/level_progress_bar_ui.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/levels_board.h"

namespace game {
namespace {
constexpr float kEaseRate = 3;
}  // namespace

void LevelProgressBarUi::OnEnable() {
  if (_levelsBoard) {
    _progressListener =
        _levelsBoard->AddListenerUpdateProgress([this](float progress) { _currentProgress = progress; });
  }
  if (_imageProgress) _imageProgress->SetFillAmount(_currentProgress);
}

void LevelProgressBarUi::OnDisable() { _progressListener.Disconnect(); }

void LevelProgressBarUi::OnFrame() {
  if (!_imageProgress) return;
  float fill = _imageProgress->fillAmount();
  // At rate 3 a 0.02 s frame closes 6% of the gap; the clamp keeps a long frame from overshooting.
  fill += (_currentProgress - fill) * eng::Clamp01(kEaseRate * engine().time().smoothDelta());
  _imageProgress->SetFillAmount(fill);
  if (_cursor) _cursor->anchoredPosition = eng::Vec2(eng::Lerp(_minMax.x, _minMax.y, eng::Clamp01(fill)), 0);
}

}  // namespace game
