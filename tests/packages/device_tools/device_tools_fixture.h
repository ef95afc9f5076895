#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace devtools_test {

/// A desktop with every fact the hardware score reads filled in.
inline eng::DeviceInfo ExampleDesktop() {
  eng::DeviceInfo device;
  device.deviceType = eng::DeviceType::Desktop;
  device.model = "Example Tower";
  device.name = "studio-pc";
  device.uniqueIdentifier = "device-42";
  device.processorType = "Example CPU";
  device.processorCount = 2;
  device.processorFrequencyMhz = 3000;
  device.systemMemoryMb = 8192;
  device.graphicsApi = eng::GraphicsApi::OpenGLES3;
  device.graphicsDeviceName = "Example GPU";
  device.graphicsDeviceVendor = "Example Vendor";
  device.graphicsDeviceVersion = "OpenGL ES 3.2";
  device.graphicsDeviceId = 0x1234;
  device.graphicsDeviceVendorId = 0x10de;
  device.graphicsMemoryMb = 4096;
  device.graphicsShaderLevel = 32;
  device.maxTextureSize = 8192;
  device.supportedRenderTargetCount = 8;
  device.npotSupport = eng::NpotSupport::Full;
  device.supportsShadows = true;
  device.supportsComputeShaders = true;
  device.supportsInstancing = true;
  device.supportsAudio = true;
  return device;
}

/// An engine in simulated time with an empty open scene, made from the given device facts and
/// platform, and the error lines logged while it ran.
class DeviceTest : public ::testing::Test {
 protected:
  DeviceTest() {
    sink_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~DeviceTest() override {
    engine.reset();
    eng::Log::RemoveSink(sink_);
  }

  /// Ends the engine before, if any: only one runs at a time.
  eng::Engine& Start(eng::EngineConfig config) {
    engine.reset();
    engine = std::make_unique<eng::Engine>(std::move(config));
    engine->scenes().Register({"Main", "", [](eng::Scene&) {}});
    engine->scenes().LoadNow("Main");
    return *engine;
  }

  std::vector<std::string> errors;
  std::unique_ptr<eng::Engine> engine;

 private:
  int sink_ = 0;
};

}  // namespace devtools_test
