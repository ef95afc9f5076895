/*
 * Gathers frame rates over a countdown of `refresh` seconds and publishes them when it runs out.
 * `Text` reads the published figures, so the average, lowest and highest shown stay steady while
 * the next window is measured.
 */
#include "core/devtools/quib_fps.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/engine.h"

namespace core {

void QuibFps::OnFrame() {
  if (_timer <= 0) {
    if (_framesPassed > 0) {
      _minFramerateLast = _minFramerate;
      _maxFramerateLast = _maxFramerate;
      _avgFramerate = std::trunc(_fpsTotal / _framesPassed);
      // Starting from the closed window's highest rate lets slower frames pull the new minimum
      // down.
      _minFramerate = _maxFramerate;
    } else {
      _minFramerate = _maxFramerateLast;
    }
    _maxFramerate = 0;
    _fpsTotal = 0;
    _framesPassed = 0;
    _timer = refresh;
  }
  float dt = engine().time().smoothDelta();
  // Whole rates only: a delta of 0.016 s gives 62, and a zero delta counts as 0 instead of
  // dividing.
  float fps = dt > 0 ? std::trunc(1.0f / dt) : 0;
  _fpsTotal += fps;
  _framesPassed += 1;
  _timer -= dt;
  if (fps < _minFramerate) {
    _minFramerate = fps;
  } else if (fps > _maxFramerate) {
    _maxFramerate = fps;
  }
}

void QuibFps::OnGui(eng::ui::GuiPainter& gui) { gui.Label(kArea, Text(), kFontSize); }

std::string QuibFps::Text() const {
  return fmt::format("AVG:{}; MIN:{}; MAX:{}", _avgFramerate, _minFramerateLast, _maxFramerateLast);
}

}  // namespace core
