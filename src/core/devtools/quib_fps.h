#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/immediate_gui.h"

namespace core {

/// A frame-rate readout: the average, lowest and highest whole frame rates of the last
/// measuring window, each window `refresh` seconds long, drawn in immediate mode near the top
/// left of the window.
class QuibFps : public eng::ui::ImmediateGui {
 public:
  /// Where the readout is drawn: window pixels from the top left.
  static inline const eng::ui::Rect kArea{{5, 40}, {105, 65}};
  static constexpr float kFontSize = 20;

  void OnFrame() override;
  void OnGui(eng::ui::GuiPainter& gui) override;
  /// The line the readout shows.
  std::string Text() const;

  float refresh = 1;

 private:
  float _avgFramerate = 0;
  float _fpsTotal = 0;
  float _framesPassed = 0;
  float _maxFramerate = 0;
  float _maxFramerateLast = 0;
  float _minFramerate = 0;
  float _minFramerateLast = 0;
  float _timer = 0;
};

/// Marks its object in an editor's view; a device build draws nothing.
class HXDrawGizmo : public eng::Component {};

}  // namespace core
