#pragma once

#include <string>
#include <vector>

#include "engine/render/color.h"

namespace eng {

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// Distance fog: pixels fade toward `color` with their distance from the camera.
struct FogSettings {
  bool enabled = false;
  FogMode mode = FogMode::Linear;
  Color color{0.6f, 0.85f, 0.95f, 1};
  /// Linear fog starts at `start` and is whole at `end`; the exponential kinds use `density`.
  float start = 40;
  float end = 140;
  float density = 0.01f;
};

/// The light that does not come from the sun: a sky colour from above and a ground colour from
/// below, blended by the surface's facing, and the fog.
struct Environment {
  Color ambientSky{0.50f, 0.55f, 0.62f, 1};
  Color ambientGround{0.36f, 0.34f, 0.32f, 1};
  FogSettings fog;
};

/// One level of the quality dropdown. Each entry changes what is drawn.
struct QualityLevel {
  std::string name;
  /// Side of the shadow map in texels; 0 draws no shadows.
  int shadowMapSize = 1024;
  /// Shadow filter taps: 1 (hard), 4 or 9 (softest).
  int shadowTaps = 9;
  /// Shadows reach this far from the camera.
  float shadowDistance = 90;
  /// Multisampling of the camera's picture (0 none).
  int msaaSamples = 4;
  /// The 3D picture is drawn at this fraction of the window's size and scaled up.
  float renderScale = 1;
  /// The picture's edges are smoothed as it is presented: one pass over its pixels, where
  /// multisampling shades and stores every sample.
  bool smoothEdges = false;
};

/// The default levels, lowest first; the last is the default.
std::vector<QualityLevel> DefaultQualityLevels();

/// Switches that apply to every camera.
struct PipelineSettings {
  /// Renderers sharing a mesh and a material are drawn in one instanced call.
  bool instancing = true;
  /// Lines, trails and particles sharing a material are merged into one draw.
  bool dynamicBatching = true;
  bool shadows = true;
  /// Cameras that leave it to the pipeline keep a copy of their opaque picture.
  bool colorTexture = false;
  /// A camera's surfaces are handed to the graphics driver each time about this many triangles
  /// have been recorded, and at the end of each render queue of its opaque surfaces, so that a
  /// driver that rasterises on threads of its own starts on them while the rest is still being
  /// recorded; 0 hands them over only at the end of the frame.
  int submitEveryTriangles = 12000;
  /// At most this many hand-overs of a pass wait for the driver; recording waits for the oldest
  /// beyond that. The driver holds each one's triangles until it has drawn them, so this bounds
  /// that memory when it falls behind. 0 never waits.
  int submissionsInFlight = 2;
};

/// What the last frame cost.
struct RenderStats {
  int drawCalls = 0;
  int shadowDrawCalls = 0;
  int instances = 0;
  long long triangles = 0;
  int cameras = 0;
  /// Times surfaces were handed to the driver during a pass (see `submitEveryTriangles`).
  int submissions = 0;
};

}  // namespace eng
