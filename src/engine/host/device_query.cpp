#include "engine/host/device_query.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace eng {
namespace {

std::string ReadFile(const char* path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

/// Calls `visit(key, value)` for each "key<sep>value" line.
template <typename Visit>
void ForEachField(std::string_view text, char separator, Visit visit) {
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    auto split = line.find(separator);
    if (split != std::string_view::npos) visit(Trim(line.substr(0, split)), Trim(line.substr(split + 1)));
  }
}

int ParseInt(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string GlString(GLenum name) {
  auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "unknown";
}

std::string OperatingSystem() {
  std::string pretty = ParseOsRelease(ReadFile("/etc/os-release"));
  utsname system{};
  if (uname(&system) != 0) return pretty.empty() ? SDL_GetPlatform() : pretty;
  std::string kernel = fmt::format("{} {}", system.sysname, system.release);
  return pretty.empty() ? kernel : fmt::format("{} ({})", pretty, kernel);
}

}  // namespace

CpuFacts ParseCpuInfo(std::string_view cpuinfo) {
  CpuFacts facts;
  std::string hardware;
  ForEachField(cpuinfo, ':', [&](std::string_view key, std::string_view value) {
    if (key == "model name" && facts.type.empty()) facts.type = value;
    if (key == "Hardware" && hardware.empty()) hardware = value;
    if (key == "cpu MHz") facts.frequencyMhz = std::max(facts.frequencyMhz, ParseInt(value));
  });
  if (facts.type.empty()) facts.type = hardware;
  return facts;
}

std::string ParseOsRelease(std::string_view osRelease) {
  std::string pretty;
  ForEachField(osRelease, '=', [&](std::string_view key, std::string_view value) {
    if (key == "PRETTY_NAME") pretty = value;
  });
  return pretty;
}

DeviceInfo QueryDevice() {
  DeviceInfo info;
  CpuFacts cpu = ParseCpuInfo(ReadFile("/proc/cpuinfo"));
  if (!cpu.type.empty()) info.processorType = cpu.type;
  info.processorFrequencyMhz = cpu.frequencyMhz;
  if (info.processorFrequencyMhz == 0) {  // processors that report no speed in cpuinfo
    info.processorFrequencyMhz =
        ParseInt(Trim(ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) / 1000;
  }
  info.processorCount = SDL_GetCPUCount();
  info.systemMemoryMb = SDL_GetSystemRAM();
  info.operatingSystem = OperatingSystem();
  if (auto model = Trim(ReadFile("/sys/devices/virtual/dmi/id/product_name")); !model.empty()) info.model = model;
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0 && host[0]) info.name = host;

  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0) {
      info.screenWidth = mode.w;
      info.screenHeight = mode.h;
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) info.screenDpi = dpi;
  }
  return info;
}

void QueryGraphics(DeviceInfo& info) {
  if (!SDL_GL_GetCurrentContext()) {
    Log::Warning("device: no OpenGL ES context to ask about the graphics device");
    return;
  }
  info.graphicsDeviceName = GlString(GL_RENDERER);
  info.graphicsDeviceVendor = GlString(GL_VENDOR);
  info.graphicsDeviceVersion = GlString(GL_VERSION);
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  info.maxTextureSize = size;
  // "OpenGL ES GLSL ES 3.20 ..." gives 32.
  std::string shading = GlString(GL_SHADING_LANGUAGE_VERSION);
  auto digit = std::find_if(shading.begin(), shading.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digit != shading.end() && digit + 2 < shading.end() && digit[1] == '.') {
    info.graphicsShaderLevel = (digit[0] - '0') * 10 + (digit[2] - '0');
  }
}

PlatformKind CurrentPlatform() {
  std::string_view platform = SDL_GetPlatform();
  if (platform == "Android") return PlatformKind::Android;
  if (platform == "iOS") return PlatformKind::IPhone;
  return PlatformKind::Desktop;
}

}  // namespace eng
