/*
 * Fills a GraphicsInfo from the current GL context. Strings and limits are read directly, while
 * the shader level is parsed from the language version and then decides compute support. Video
 * memory is asked for only after its extension has been found.
 */
#include "engine/render/graphics_info.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <string_view>

namespace eng {
namespace {

std::string Text(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

int Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

bool HasExtension(std::string_view wanted) {
  GLint count = Integer(GL_NUM_EXTENSIONS);
  for (GLint i = 0; i < count; ++i) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (name && wanted == name) return true;
  }
  return false;
}

/// Dedicated video memory in MB where the driver tells it (only some do); -1 otherwise.
int VideoMemoryMb() {
  constexpr GLenum kDedicatedVideoMemoryKb = 0x9047;  // GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX
  // Asking for the memory without the extension would raise a GL error, so the name is looked up
  // first.
  if (!HasExtension("GL_NVX_gpu_memory_info")) return -1;
  int kilobytes = Integer(kDedicatedVideoMemoryKb);
  return kilobytes > 0 ? kilobytes / 1024 : -1;
}

}  // namespace

GraphicsInfo QueryGraphicsInfo() {
  GraphicsInfo info;
  info.deviceName = Text(GL_RENDERER);
  info.vendor = Text(GL_VENDOR);
  info.version = Text(GL_VERSION);
  int major = 3;
  int minor = 0;
  std::string language = Text(GL_SHADING_LANGUAGE_VERSION);
  // "OpenGL ES GLSL ES 3.20 ..."
  auto at = language.find_first_of("0123456789");
  // Text with no digits leaves 3 and 0 in place. From 3.20 the two numbers are 3 and 20, giving 3
  // * 10 + 20 / 10 = 32.
  if (at != std::string::npos) std::sscanf(language.c_str() + at, "%d.%d", &major, &minor);
  info.shaderLevel = major * 10 + minor / 10;
  info.maxTextureSize = Integer(GL_MAX_TEXTURE_SIZE);
  info.maxColorAttachments = Integer(GL_MAX_COLOR_ATTACHMENTS);
  info.maxSamples = Integer(GL_MAX_SAMPLES);
  info.supportsComputeShaders = info.shaderLevel >= 31;
  info.memoryMb = VideoMemoryMb();
  return info;
}

}  // namespace eng
