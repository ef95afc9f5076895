/*
 * Splits a pass into parts for the driver. Recorded adds up triangles and submits once the limit
 * is reached; QueueEnded submits any remainder. Each submission may leave a fence, and the
 * destructor deletes the rest without waiting for them.
 */
#include "engine/render/gl/submissions.h"

#include <GLES3/gl3.h>

#include "engine/render/render_settings.h"

namespace eng::gl {
namespace {
// A driver that takes longer than this for one part has failed; recording goes on regardless.
constexpr GLuint64 kWaitNanoseconds = 1'000'000'000;

GLsync AsSync(void* fence) { return static_cast<GLsync>(fence); }
}  // namespace

Submissions::Submissions(const PipelineSettings& settings, RenderStats& stats) : settings_(settings), stats_(stats) {}

Submissions::~Submissions() {
  for (void* fence : fences_) glDeleteSync(AsSync(fence));
}

void Submissions::Recorded(long long triangles) {
  unsubmitted_ += triangles;
  if (settings_.submitEveryTriangles > 0 && unsubmitted_ >= settings_.submitEveryTriangles) Submit();
}

void Submissions::QueueEnded() {
  if (settings_.submitEveryTriangles > 0 && unsubmitted_ > 0) Submit();
}

void Submissions::Submit() {
  // The fence goes in before the flush so that the flush sends it too; the wait below passes no
  // flush flag.
  if (settings_.submissionsInFlight > 0) fences_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  glFlush();
  unsubmitted_ = 0;
  ++stats_.submissions;
  while (settings_.submissionsInFlight > 0 && static_cast<int>(fences_.size()) > settings_.submissionsInFlight) {
    glClientWaitSync(AsSync(fences_.front()), 0, kWaitNanoseconds);
    glDeleteSync(AsSync(fences_.front()));
    fences_.pop_front();
  }
}

}  // namespace eng::gl
