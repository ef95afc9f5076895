/*
 * Gathers facts about the machine in two passes. QueryDevice reads text from /proc, /sys and /etc
 * through small parsers and asks SDL and OpenAL for the rest; it starts from a default DeviceInfo,
 * and several fields are overwritten only when a source gives a usable answer. QueryGraphics then
 * adds the graphics fields to the same struct and does nothing but log a warning unless an OpenGL
 * ES context is current. CpuFacts and the os-release name come from parsers that take text, not
 * paths, so they touch no files themselves.
 */
#include "engine/host/device_query.h"

#include <AL/alc.h>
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
#include "engine/render/graphics_info.h"

namespace eng {
namespace {

// A file that cannot be opened gives an empty string, so callers test for empty text instead of
// handling an error.
std::string ReadFile(const char* path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Double quotes count as blanks, because os-release values are often quoted: a value of "Some
// Linux 1" comes out without its quotes. Quotes and blanks inside the text stay.
std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

/// Calls `visit(key, value)` for each "key<sep>value" line.
template <typename Visit>
void ForEachField(std::string_view text, char separator, Visit visit) {
  // Splits at the first separator only, so a value may itself contain the separator. Lines without
  // one are skipped, and a last line without a newline is still visited.
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    auto split = line.find(separator);
    if (split != std::string_view::npos) visit(Trim(line.substr(0, split)), Trim(line.substr(split + 1)));
  }
}

// Reads the leading digits and stops at the first other character, so "2400.125" gives 2400. Text
// that does not begin with a number, or whose number overflows an int, gives 0.
int ParseInt(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// glGetString returns null on an error, and a std::string must not be built from null.
std::string GlString(GLenum name) {
  auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "unknown";
}

/// A "0x10de" line of sysfs as a number; 0 when it is not one.
int ParseHex(std::string_view text) {
  // from_chars takes no "0x" prefix even in base 16: left in place, "0x10de" would parse as 0
  // instead of 4318.
  if (text.starts_with("0x")) text.remove_prefix(2);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return value;
}

DeviceType TypeOfPlatform(PlatformKind platform) {
  bool phone = platform == PlatformKind::Android || platform == PlatformKind::IPhone;
  return phone ? DeviceType::Handheld : DeviceType::Desktop;
}

// Passing a null device asks OpenAL for the name of the default output without opening it; a null
// or empty name means there is none.
bool HasAudioOutput() {
  const ALCchar* name = alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
  return name && name[0];
}

// SDL counts the starts of each subsystem, so this start and quit pair leaves haptics running if
// something else had already started them.
bool HasVibration() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
  bool found = SDL_NumHaptics() > 0;
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return found;
}

bool HasGyroscope() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
  bool found = false;
  for (int i = 0; i < SDL_NumSensors() && !found; ++i) found = SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO;
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
  return found;
}

// Joins both sources when it can, as in "Some Linux 1 (Linux 6.1.0)". If either fails the other
// stands alone, and SDL's platform name is the last resort.
std::string OperatingSystem() {
  std::string pretty = ParseOsRelease(ReadFile("/etc/os-release"));
  utsname system{};
  if (uname(&system) != 0) return pretty.empty() ? SDL_GetPlatform() : pretty;
  std::string kernel = fmt::format("{} {}", system.sysname, system.release);
  return pretty.empty() ? kernel : fmt::format("{} ({})", pretty, kernel);
}

}  // namespace

// cpuinfo repeats its fields for each logical processor, so the first model name is kept and the
// highest speed wins: cores at 800.0 and 3400.5 MHz give 3400.
CpuFacts ParseCpuInfo(std::string_view cpuinfo) {
  CpuFacts facts;
  std::string hardware;
  ForEachField(cpuinfo, ':', [&](std::string_view key, std::string_view value) {
    if (key == "model name" && facts.type.empty()) facts.type = value;
    if (key == "Hardware" && hardware.empty()) hardware = value;
    if (key == "cpu MHz") facts.frequencyMhz = std::max(facts.frequencyMhz, ParseInt(value));
  });
  // Applied after the whole text is read, so "Hardware" stands in only when no "model name" turned
  // up, whichever came first.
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
  // The sysfs file counts in kHz, hence the division: 1800000 gives 1800 MHz. If that file is
  // missing too, the result stays 0.
  if (info.processorFrequencyMhz == 0) {  // processors that report no speed in cpuinfo
    info.processorFrequencyMhz =
        ParseInt(Trim(ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) / 1000;
  }
  info.deviceType = TypeOfPlatform(CurrentPlatform());
  info.processorCount = SDL_GetCPUCount();
  info.systemMemoryMb = SDL_GetSystemRAM();
  info.operatingSystem = OperatingSystem();
  if (auto model = Trim(ReadFile("/sys/devices/virtual/dmi/id/product_name")); !model.empty()) info.model = model;
  // The zeroed buffer and the length one short of its size keep the name terminated even when it
  // is cut off.
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0 && host[0]) info.name = host;
  info.graphicsDeviceVendorId = ParseHex(Trim(ReadFile("/sys/class/drm/card0/device/vendor")));
  info.graphicsDeviceId = ParseHex(Trim(ReadFile("/sys/class/drm/card0/device/device")));
  info.supportsAudio = HasAudioOutput();
  info.supportsVibration = HasVibration();
  info.supportsGyroscope = HasGyroscope();

  // Display questions need SDL's video subsystem. Without it, or when a query fails, the default
  // screen size and density stay.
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
  // Without a digit followed by a dot the earlier shader level stays. For "3.00" the digits 3 and
  // 0 give 30.
  if (digit != shading.end() && digit + 2 < shading.end() && digit[1] == '.') {
    info.graphicsShaderLevel = (digit[0] - '0') * 10 + (digit[2] - '0');
  }
  GraphicsInfo graphics = QueryGraphicsInfo();
  info.graphicsApi = GraphicsApi::OpenGLES3;
  // A driver that reports no memory size must not overwrite the value already there.
  if (graphics.memoryMb > 0) info.graphicsMemoryMb = graphics.memoryMb;
  info.graphicsMultiThreaded = graphics.multiThreaded;
  info.supportedRenderTargetCount = graphics.maxColorAttachments;
  info.npotSupport = graphics.fullNonPowerOfTwo ? NpotSupport::Full : NpotSupport::Restricted;
  info.supportsInstancing = graphics.supportsInstancing;
  info.supportsShadows = graphics.supportsShadows;
  info.supportsRawShadowDepthSampling = graphics.supportsRawShadowDepthSampling;
  info.supportsComputeShaders = graphics.supportsComputeShaders;
  info.supports2DArrayTextures = graphics.supports2DArrayTextures;
  info.supports3DTextures = graphics.supports3DTextures;
  info.supportsMotionVectors = graphics.supportsMotionVectors;
  info.supportsSparseTextures = graphics.supportsSparseTextures;
}

// Whatever is neither Android nor iOS counts as Desktop; Editor is never returned here.
PlatformKind CurrentPlatform() {
  std::string_view platform = SDL_GetPlatform();
  if (platform == "Android") return PlatformKind::Android;
  if (platform == "iOS") return PlatformKind::IPhone;
  return PlatformKind::Desktop;
}

}  // namespace eng
