#include "packages/device_tools/graphics/quib_render_pipeline_settings.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace pkg {

void QuibRenderPipelineSettings::OnOffSRPBatcher() {
  bool& instancing = engine().Get<eng::Renderer>().pipeline.instancing;
  instancing = !instancing;
}

void QuibRenderPipelineSettings::OnOffDynamicBatching() {
  bool& batching = engine().Get<eng::Renderer>().pipeline.dynamicBatching;
  batching = !batching;
}

}  // namespace pkg
