#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/color.h"
#include "engine/ui/text/label.h"

namespace pkg {

/// An on-screen performance readout. Once a second of real time it writes four coloured lines
/// into its label: the average frame rate and frame time of that second, the worst frame, the
/// best frame, and half the spread between them, each as frames a second; milliseconds. It
/// measures unscaled frame times, so pausing or slowing the game does not move it. Until the
/// first second has passed the label keeps its text; without a label it does nothing.
class QuibFPSCounter : public eng::Component {
 public:
  static constexpr float UpdateInterval = 1.0f;  // seconds of real time
  /// Floor of a frame time and of a window's time, so that no rate is infinite.
  static constexpr float MinTime = 1e-9f;

  QuibFPSCounter();

  // Set by content.
  eng::Ref<eng::ui::Label> dynamicInfoText;
  eng::ui::Color _fpsFieldsColor;
  eng::ui::Color _fpsMinFieldsColor;
  eng::ui::Color _fpsMaxFieldsColor;
  eng::ui::Color _fpsFluctuationFieldsColor;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  /// Starts a new window and rebuilds the coloured format (after the colours changed).
  void Initialize();
  /// Empties the window's counts without moving its start.
  void ResetProbingData();
  /// Rebuilds the coloured format only.
  void UpdateInternals();

  // Of the last full window, in seconds and frames a second.
  float FrameTime() const { return _frameTime; }
  /// Shortest and longest frame; between windows they hold the largest float and its negative.
  float MINFrameTime() const { return _minFrameTime; }
  float MAXFrameTime() const { return _maxFrameTime; }
  float FrameTimeFluctuation() const { return _frameTimeFluctuation; }
  float FrameRate() const { return _frameRate; }
  float MINFrameRate() const { return _minFrameRate; }
  float MAXFrameRate() const { return _maxFrameRate; }
  float FrameRateFluctuation() const { return _frameRateFluctuation; }

 private:
  void UpdateStaticContentAndData();
  void UpdateFPS();
  void ComputeStatistics();
  void UpdateDynamicContent();
  double RealNow() const;

  int _accumulatedFrames = 0;
  float _accumulatedTime = 0;
  std::string _dynamicConfigurationFormat;
  double _lastUpdateTime = 0;
  float _frameTime = 0;
  float _minFrameTime = 0;
  float _maxFrameTime = 0;
  float _frameTimeFluctuation = 0;
  float _frameRate = 0;
  float _minFrameRate = 0;
  float _maxFrameRate = 0;
  float _frameRateFluctuation = 0;
};

}  // namespace pkg
