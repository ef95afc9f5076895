#pragma once

#include <string>

#include "engine/engine.h"

namespace pkg {

/// A full snapshot of the device the game runs on, for display and support reports; the score
/// itself reads only `SimpleHardwareInfo`. Texts are empty and numbers -1 until filled.
struct ComplexHardwareInfo {
  bool initialized = true;
  std::string deviceModel;
  std::string deviceName;
  eng::DeviceType deviceType = eng::DeviceType::Unknown;
  std::string deviceID;
  int gpuDeviceID = -1;
  std::string gpuDeviceName;
  eng::GraphicsApi gpuDeviceType = eng::GraphicsApi::None;
  std::string gpuDeviceVendor;
  int gpuDeviceVendorID = -1;
  std::string gpuDeviceVersion;
  int gpuMemory = -1;  // MB
  bool gpuMultiThread = false;
  int gpuShaderLevel = -1;
  int maxTextureSize = -1;
  eng::NpotSupport npotSupport = eng::NpotSupport::None;
  std::string operatingSystem;
  int processorCount = -1;
  int processorFrequency = -1;  // MHz
  std::string processorType;
  int supportedRenderTargetCount = -1;
  bool supports2DArrayTextures = false;
  bool supports3DTextures = false;
  bool supportsAudio = false;
  bool supportsComputeShaders = false;
  bool supportsGyroscope = false;
  bool supportsInstancing = false;
  bool supportsLocationService = false;
  bool supportsMotionVectors = false;
  bool supportsRawShadowDepthSampling = false;
  bool supportsShadows = false;
  bool supportsSparseTextures = false;
  bool supportsVibration = false;
  int systemMemory = -1;  // MB

  /// Fills every field from the running engine's device facts.
  void SetFromCurrentConfig();
};

}  // namespace pkg
