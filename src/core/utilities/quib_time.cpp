/*
 * Keeps named start instants in the running engine's state and turns them into elapsed seconds,
 * beside a plain reading of the current Unix time.
 */
#include "core/utilities/quib_time.h"

#include <chrono>

#include "core/utilities/date_time.h"
#include "engine/engine.h"

namespace core {
namespace {

constexpr float kTicksPerSecond = 10'000'000.0f;

struct Stopwatches {
  std::unordered_map<std::string, std::int64_t> timers;
};

std::int64_t NowTicks() { return DateTime::UtcNow().wall.time_since_epoch().count(); }

}  // namespace

std::unordered_map<std::string, std::int64_t>& QuibTime::Timers() { return eng::engine().State<Stopwatches>().timers; }

void QuibTime::StartTimer(const std::string& name) { Timers()[name] = NowTicks(); }

float QuibTime::GetTime(const std::string& name) {
  auto& timers = Timers();
  auto found = timers.find(name);
  if (found == timers.end()) return 0;
  // The instants are subtracted as 64-bit ticks before narrowing to float, which keeps the
  // difference exact: 25,000,000 ticks give 2.5 seconds.
  return static_cast<float>(NowTicks() - found->second) / kTicksPerSecond;
}

std::int32_t QuibTime::CurrentTimeUtc() {
  auto seconds = std::chrono::floor<std::chrono::seconds>(DateTime::UtcNow().wall.time_since_epoch());
  return static_cast<std::int32_t>(seconds.count());
}

}  // namespace core
