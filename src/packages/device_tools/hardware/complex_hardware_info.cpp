#include "packages/device_tools/hardware/complex_hardware_info.h"

#include "packages/device_tools/hardware/known_value.h"

namespace pkg {

void ComplexHardwareInfo::SetFromCurrentConfig() {
  const eng::DeviceInfo& device = eng::Engine::Current().config().device;
  deviceModel = device.model;
  deviceName = device.name;
  deviceType = device.deviceType;
  deviceID = device.uniqueIdentifier;
  gpuDeviceID = KnownOrUnknown(device.graphicsDeviceId);
  gpuDeviceName = device.graphicsDeviceName;
  gpuDeviceType = device.graphicsApi;
  gpuDeviceVendor = device.graphicsDeviceVendor;
  gpuDeviceVendorID = KnownOrUnknown(device.graphicsDeviceVendorId);
  gpuDeviceVersion = device.graphicsDeviceVersion;
  gpuMemory = KnownOrUnknown(device.graphicsMemoryMb);
  gpuMultiThread = device.graphicsMultiThreaded;
  gpuShaderLevel = KnownOrUnknown(device.graphicsShaderLevel);
  maxTextureSize = KnownOrUnknown(device.maxTextureSize);
  npotSupport = device.npotSupport;
  operatingSystem = device.operatingSystem;
  processorCount = KnownOrUnknown(device.processorCount);
  processorFrequency = KnownOrUnknown(device.processorFrequencyMhz);
  processorType = device.processorType;
  supportedRenderTargetCount = KnownOrUnknown(device.supportedRenderTargetCount);
  supports2DArrayTextures = device.supports2DArrayTextures;
  supports3DTextures = device.supports3DTextures;
  supportsAudio = device.supportsAudio;
  supportsComputeShaders = device.supportsComputeShaders;
  supportsGyroscope = device.supportsGyroscope;
  supportsInstancing = device.supportsInstancing;
  supportsLocationService = device.supportsLocationService;
  supportsMotionVectors = device.supportsMotionVectors;
  supportsRawShadowDepthSampling = device.supportsRawShadowDepthSampling;
  supportsShadows = device.supportsShadows;
  supportsSparseTextures = device.supportsSparseTextures;
  supportsVibration = device.supportsVibration;
  systemMemory = KnownOrUnknown(device.systemMemoryMb);
}

}  // namespace pkg
