#pragma once

#include <string>

namespace eng {

/// What the graphics device can do, as the hardware score and the quality choice ask.
struct GraphicsInfo {
  std::string api = "OpenGLES3";
  std::string deviceName;
  std::string vendor;
  std::string version;
  /// Ten times the shading language version: 30 for GLSL ES 3.00, 32 for 3.20.
  int shaderLevel = 30;
  int maxTextureSize = 0;
  int maxColorAttachments = 0;
  int maxSamples = 0;
  /// Graphics memory in MB; -1 when the driver does not say.
  int memoryMb = -1;
  bool multiThreaded = false;
  bool supportsInstancing = true;
  bool supportsShadows = true;
  bool supportsRenderTargets = true;
  bool supports2DArrayTextures = true;
  bool supports3DTextures = true;
  bool supportsComputeShaders = false;
  /// Textures of any size, with mipmaps and repeat (true for GLES 3).
  bool fullNonPowerOfTwo = true;
  bool supportsMotionVectors = false;
  bool supportsRawShadowDepthSampling = true;
  bool supportsSparseTextures = false;
};

/// Asks the current GL context; call once a display is open.
GraphicsInfo QueryGraphicsInfo();

}  // namespace eng
