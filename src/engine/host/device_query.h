#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace eng {

/// The processor as /proc/cpuinfo describes it.
struct CpuFacts {
  std::string type;
  int frequencyMhz = 0;
};
CpuFacts ParseCpuInfo(std::string_view cpuinfo);
/// The PRETTY_NAME of an os-release file, or empty.
std::string ParseOsRelease(std::string_view osRelease);

/// The machine the application runs on: processor, memory, operating system, and the screen
/// when a display is up. Fields it cannot learn keep their defaults.
DeviceInfo QueryDevice();
/// Adds what the OpenGL ES context tells (renderer, vendor, version, limits). Call it once the
/// display is open and before the engine is made from the facts: a display opens without one.
void QueryGraphics(DeviceInfo& info);
PlatformKind CurrentPlatform();

}  // namespace eng
