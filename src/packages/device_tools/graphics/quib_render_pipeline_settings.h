#pragma once

#include "engine/scene/component.h"

namespace pkg {

/// Buttons' switches for the renderer's batching, which apply to every camera.
class QuibRenderPipelineSettings : public eng::Component {
 public:
  /// Renderers sharing a mesh and a material drawn in one instanced call, or one call each.
  void OnOffSRPBatcher();
  /// Lines, trails and particles sharing a material merged into one draw, or drawn apart.
  void OnOffDynamicBatching();
};

}  // namespace pkg
