#include "core/utilities/date_time.h"

#include <time.h>

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"

namespace core {
namespace {

using namespace std::chrono;

constexpr DateTime::WallTime kMin{local_days{year{1} / January / 1}};
constexpr DateTime::WallTime kMax{local_days{year{9999} / December / 31} + days{1} - DateTime::Ticks{1}};

DateTime::WallTime Clamped(DateTime::WallTime wall) { return std::clamp(wall, kMin, kMax); }

// The local zone's offset at a second of universal time; tm_gmtoff holds it on every
// platform we ship to.
seconds OffsetAtUniversal(std::int64_t universalSeconds) {
  auto time = static_cast<time_t>(universalSeconds);
  tm parts{};
  if (!localtime_r(&time, &parts)) throw std::runtime_error("the local time zone cannot convert this time");
  return seconds(parts.tm_gmtoff);
}

// The offset that holds at a local wall time. The offset at the wall reading taken as universal
// time is at most one change away, so a second look settles it; inside a change it picks one side.
seconds OffsetAtLocal(DateTime::WallTime wall) {
  std::int64_t asIfUniversal = floor<seconds>(wall).time_since_epoch().count();
  seconds first = OffsetAtUniversal(asIfUniversal);
  return OffsetAtUniversal(asIfUniversal - first.count());
}

}  // namespace

DateTime DateTime::MinValue() { return {kMin, Kind::Unspecified}; }
DateTime DateTime::MaxValue() { return {kMax, Kind::Unspecified}; }

DateTime DateTime::UtcNow() {
  auto now = eng::Engine::Exists() ? eng::Engine::Current().WallNow() : system_clock::now();
  return {WallTime(floor<Ticks>(now.time_since_epoch())), Kind::Utc};
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToUniversalTime() const {
  if (kind == Kind::Utc) return *this;
  return {Clamped(wall - LocalOffset()), Kind::Utc};
}

DateTime DateTime::ToLocalTime() const {
  if (kind == Kind::Local) return *this;
  seconds offset = OffsetAtUniversal(floor<seconds>(wall).time_since_epoch().count());
  return {Clamped(wall + offset), Kind::Local};
}

seconds DateTime::LocalOffset() const {
  if (kind == Kind::Utc) return OffsetAtUniversal(floor<seconds>(wall).time_since_epoch().count());
  return OffsetAtLocal(wall);
}

}  // namespace core
