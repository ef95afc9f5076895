#include "engine/render/graphics_info.h"

#include <GLES3/gl3.h>

#include <cstdio>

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
  if (at != std::string::npos) std::sscanf(language.c_str() + at, "%d.%d", &major, &minor);
  info.shaderLevel = major * 10 + minor / 10;
  info.maxTextureSize = Integer(GL_MAX_TEXTURE_SIZE);
  info.maxColorAttachments = Integer(GL_MAX_COLOR_ATTACHMENTS);
  info.maxSamples = Integer(GL_MAX_SAMPLES);
  info.supportsComputeShaders = info.shaderLevel >= 31;
  return info;
}

}  // namespace eng
