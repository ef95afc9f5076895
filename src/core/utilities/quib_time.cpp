#include "core/utilities/quib_time.h"

#include <chrono>

#include "core/utilities/date_time.h"

namespace core {
namespace {

constexpr float kTicksPerSecond = 10'000'000.0f;

std::int64_t NowTicks() { return DateTime::UtcNow().wall.time_since_epoch().count(); }

}  // namespace

void QuibTime::StartTimer(const std::string& name) { Timers[name] = NowTicks(); }

float QuibTime::GetTime(const std::string& name) {
  auto found = Timers.find(name);
  if (found == Timers.end()) return 0;
  return static_cast<float>(NowTicks() - found->second) / kTicksPerSecond;
}

std::int32_t QuibTime::CurrentTimeUtc() {
  auto seconds = std::chrono::floor<std::chrono::seconds>(DateTime::UtcNow().wall.time_since_epoch());
  return static_cast<std::int32_t>(seconds.count());
}

}  // namespace core
