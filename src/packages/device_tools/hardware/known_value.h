#pragma once

namespace pkg {

/// The device facts say 0 where they could not learn a number; the hardware records say -1.
constexpr int KnownOrUnknown(int value) { return value > 0 ? value : -1; }

}  // namespace pkg
