#pragma once

#include <vector>

#include "platform/haptics/haptics.h"

namespace plat {

/// Haptics of a machine without a vibration motor: it keeps the pulses it was asked for, so
/// that tools and tests can see them.
class LocalHaptics : public Haptics {
 public:
  const std::vector<HapticPreset>& played() const { return played_; }

 protected:
  void Pulse(HapticPreset preset) override { played_.push_back(preset); }

 private:
  std::vector<HapticPreset> played_;
};

}  // namespace plat
