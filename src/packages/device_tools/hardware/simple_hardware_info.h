#pragma once

#include "engine/engine.h"

namespace pkg {

/// The few facts about a device that the hardware score compares. Numbers are -1 when unknown.
/// A record made in code holds values (`initialized`); a stored record with the flag clear is
/// replaced when the score is set up.
struct SimpleHardwareInfo {
  bool initialized = true;
  eng::DeviceType deviceType = eng::DeviceType::Unknown;
  eng::GraphicsApi gpuDeviceType = eng::GraphicsApi::None;
  int gpuMemory = -1;  // MB
  bool gpuMultiThread = false;
  int gpuShaderLevel = -1;
  int maxTextureSize = -1;      // pixels a side
  int systemMemory = -1;        // MB
  int processorCount = -1;      // logical threads
  int processorFrequency = -1;  // MHz
  bool supportsComputeShaders = false;
  bool supportsShadows = false;
  /// Multiplies the GPU score for a multi-card setup that cannot be detected: 1 for one card,
  /// about 1.6 for two; from 1 to 3.5.
  float SLIScalar = 1;

  /// Fills everything but `SLIScalar` from the running engine's device facts.
  void SetFromCurrentConfig();
  /// Back to unknown numbers, clear flags and one card, with `initialized` clear.
  void Clear();
};

}  // namespace pkg
