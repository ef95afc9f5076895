#include "packages/device_tools/fps/quib_fps_counter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "packages/device_tools/fps/color_helper.h"

namespace pkg {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr eng::ui::Color kBlack{0, 0, 0, 1};

/// One decimal, the way the readout shows every number.
std::string F1(float value) { return fmt::format("{:.1f}", value); }

}  // namespace

QuibFPSCounter::QuibFPSCounter()
    : _fpsFieldsColor(ColorHelper::HexStrToColor("#80FF00FF", kBlack)),
      _fpsMinFieldsColor(ColorHelper::HexStrToColor("#FF8400FF", kBlack)),
      _fpsMaxFieldsColor(ColorHelper::HexStrToColor("#00A0FFFF", kBlack)),
      _fpsFluctuationFieldsColor(ColorHelper::HexStrToColor("#DCEC00FF", kBlack)) {}

void QuibFPSCounter::OnEnable() { Initialize(); }

// The first window starts again here: time may have passed between creation and the first frame.
void QuibFPSCounter::OnStart() { Initialize(); }

void QuibFPSCounter::OnFrame() { UpdateFPS(); }

void QuibFPSCounter::Initialize() {
  ResetProbingData();
  _lastUpdateTime = RealNow();
  UpdateStaticContentAndData();
}

void QuibFPSCounter::ResetProbingData() {
  _accumulatedFrames = 0;
  _accumulatedTime = 0;
  _minFrameTime = kLargest;
  _maxFrameTime = -kLargest;
}

void QuibFPSCounter::UpdateInternals() { UpdateStaticContentAndData(); }

void QuibFPSCounter::UpdateStaticContentAndData() {
  auto wrap = [](const char* placeholder, const eng::ui::Color& color) {
    return ColorHelper::ColorText(placeholder, color);
  };
  _dynamicConfigurationFormat =
      fmt::format("{}; {} \n{}; {} \n{}; {} \n{}; {}", wrap("{0}", _fpsFieldsColor), wrap("{1}", _fpsFieldsColor),
                  wrap("{2}", _fpsMinFieldsColor), wrap("{3}", _fpsMinFieldsColor), wrap("{4}", _fpsMaxFieldsColor),
                  wrap("{5}", _fpsMaxFieldsColor), wrap("{6}", _fpsFluctuationFieldsColor),
                  wrap("{7}", _fpsFluctuationFieldsColor));
}

void QuibFPSCounter::UpdateFPS() {
  if (!dynamicInfoText) return;
  const float measured = engine().time().realDelta();
  _accumulatedTime += measured;
  ++_accumulatedFrames;
  const float frame = std::max(measured, MinTime);
  _minFrameTime = std::min(_minFrameTime, frame);
  _maxFrameTime = std::max(_maxFrameTime, frame);
  if (RealNow() - _lastUpdateTime < UpdateInterval) return;

  ComputeStatistics();
  UpdateDynamicContent();
  ResetProbingData();
  _lastUpdateTime = RealNow();
}

void QuibFPSCounter::ComputeStatistics() {
  _accumulatedTime = std::max(_accumulatedTime, MinTime);
  _accumulatedFrames = std::max(_accumulatedFrames, 1);
  _frameTime = _accumulatedTime / static_cast<float>(_accumulatedFrames);
  _frameRate = 1 / _frameTime;
  _minFrameRate = 1 / _maxFrameTime;
  _maxFrameRate = 1 / _minFrameTime;
  _frameTimeFluctuation = std::abs(_maxFrameTime - _minFrameTime) * 0.5f;
  _frameRateFluctuation = std::abs(1 / _minFrameTime - 1 / _maxFrameTime) * 0.5f;
}

void QuibFPSCounter::UpdateDynamicContent() {
  if (!dynamicInfoText) return;
  dynamicInfoText->SetText(fmt::format(fmt::runtime(_dynamicConfigurationFormat), F1(_frameRate), F1(_frameTime * 1000),
                                       F1(_minFrameRate), F1(_maxFrameTime * 1000), F1(_maxFrameRate),
                                       F1(_minFrameTime * 1000), F1(_frameRateFluctuation),
                                       F1(_frameTimeFluctuation * 1000)));
}

double QuibFPSCounter::RealNow() const { return engine().time().realtimeSinceStartup(); }

}  // namespace pkg
