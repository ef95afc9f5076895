#pragma once

namespace pkg {

/// How the hardware score weighs the differences between the user's device and the reference.
/// Every share is from 0 to 1.
struct HardwareComparisonWeights {
  bool initialized = true;
  /// Device points of a user whose device type differs from the reference's, over 100.
  float desktopWeight = 1;
  float consoleWeight = 1;
  float handheldWeight = 0.7f;
  /// A user with more logical cores than this (1 to 8) is not rated on the core count.
  int ignoreCoresAbove = 2;
  /// Taken off the GPU ratio when the reference renders multithreaded and the user does not.
  float gpuMultithreadPenalty = 0.5f;
  /// Taken off the overall ratio when the reference has compute shaders and the user has not.
  float computePenalty = 0.5f;
  /// Kept with the weights for content; the score does not use it.
  float imageEffectPenalty = 0.25f;
  /// Taken off the overall ratio when the reference has shadows and the user has not.
  float shadowPenalty = 0.9f;
};

}  // namespace pkg
