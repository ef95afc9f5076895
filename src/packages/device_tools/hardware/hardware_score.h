#pragma once

#include <string>

#include "packages/device_tools/hardware/hardware_comparison_weights.h"
#include "packages/device_tools/hardware/simple_hardware_info.h"

namespace pkg {

/// A device rated against a reference: 100 is equal, below is weaker, above is stronger.
struct HardwareScore {
  float hardware = 0;
  float gpu = 0;
  float cpu = 0;
  /// Each warning ends with a line break; empty when the devices are compatible.
  std::string warnings;
};

/// Rates `user` against `reference`. A number that either record does not know (-1, or 0) says
/// nothing about the difference, so its ratio counts as 1 rather than turning the score
/// negative or infinite. The shader levels' difference is taken as it stands, so a user level of
/// -1 against a known reference still warns of different shader models.
HardwareScore ScoreHardware(const SimpleHardwareInfo& user, const SimpleHardwareInfo& reference,
                            const HardwareComparisonWeights& weights);

}  // namespace pkg
