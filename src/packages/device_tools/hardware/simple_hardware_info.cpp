/*
 * Fills a device record from the engine's configuration and resets it. Numbers pass through
 * KnownOrUnknown, while types and flags are copied as they stand.
 */
#include "packages/device_tools/hardware/simple_hardware_info.h"

#include "packages/device_tools/hardware/known_value.h"

namespace pkg {

void SimpleHardwareInfo::SetFromCurrentConfig() {
  const eng::DeviceInfo& device = eng::Engine::Current().config().device;
  deviceType = device.deviceType;
  gpuDeviceType = device.graphicsApi;
  gpuMemory = KnownOrUnknown(device.graphicsMemoryMb);
  gpuMultiThread = device.graphicsMultiThreaded;
  gpuShaderLevel = KnownOrUnknown(device.graphicsShaderLevel);
  maxTextureSize = KnownOrUnknown(device.maxTextureSize);
  processorCount = KnownOrUnknown(device.processorCount);
  processorFrequency = KnownOrUnknown(device.processorFrequencyMhz);
  supportsComputeShaders = device.supportsComputeShaders;
  supportsShadows = device.supportsShadows;
  systemMemory = KnownOrUnknown(device.systemMemoryMb);
}

// The fields not named here take the defaults from the struct, so a field added there is reset
// without a change here.
void SimpleHardwareInfo::Clear() { *this = SimpleHardwareInfo{.initialized = false}; }

}  // namespace pkg
