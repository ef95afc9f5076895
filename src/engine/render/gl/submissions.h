#pragma once

#include <deque>

namespace eng {
struct PipelineSettings;
struct RenderStats;
}  // namespace eng

namespace eng::gl {

/// Hands one pass's recorded surfaces to the driver in parts, as `PipelineSettings` asks, and
/// keeps at most `submissionsInFlight` of them waiting to be drawn.
class Submissions {
 public:
  Submissions(const PipelineSettings& settings, RenderStats& stats);
  ~Submissions();
  Submissions(const Submissions&) = delete;
  Submissions& operator=(const Submissions&) = delete;

  /// After a draw of `triangles`: hands over once enough have gathered.
  void Recorded(long long triangles);
  /// At the end of a render queue: hands over whatever was recorded since the last time.
  void QueueEnded();

 private:
  void Submit();

  const PipelineSettings& settings_;
  RenderStats& stats_;
  long long unsubmitted_ = 0;
  /// One fence a hand-over still being drawn, the oldest first.
  std::deque<void*> fences_;
};

}  // namespace eng::gl
