/*
 * Holds the only lasting owner of the current token, so closing or replacing it expires the tokens
 * that GPU objects keep.
 */
#include "engine/render/gl/gpu_context.h"

namespace eng::gl {
namespace {
std::shared_ptr<const bool> gCurrent;
}  // namespace

GpuContext::Token GpuContext::Current() { return gCurrent; }
void GpuContext::Opened() { gCurrent = std::make_shared<const bool>(true); }
void GpuContext::Closed() { gCurrent.reset(); }

}  // namespace eng::gl
