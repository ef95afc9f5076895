/*
 * Turns two device records and a set of weights into a GPU, a CPU and an overall score. Each
 * number is compared as user over reference; the graphics ratios multiply into one GPU ratio and
 * the processor ratios into one CPU ratio. The overall score averages those two with the memory
 * ratio, then scales the result by the penalties and the device type. Warnings gather in the same
 * result along the way, and nothing is kept between calls.
 */
#include "packages/device_tools/hardware/hardware_score.h"

namespace pkg {
namespace {

constexpr const char* kDifferentApis =
    "WARNING: The reference configration and user configuration are using different graphics APIs. This may cause "
    "incompatibility or rendering issues.";
constexpr const char* kDifferentShaderModels =
    "WARNING: The reference configuration and user configuration support different Shader Models. This may cause "
    "incompatibility or rendering issues.";
constexpr const char* kNoMultithreading =
    "WARNING: The reference configuration supports GPU multithreading, but the user configuration does not!";
constexpr const char* kNoShadows =
    "WARNING: The reference configuration supports shadows, but the user configuration does not!";
constexpr const char* kNoComputeShaders =
    "WARNING: The reference configuration supports Compute Shaders, but the user configuration does not!";

/// Shader levels this far apart still run the same shaders.
constexpr int kShaderLevelTolerance = 5;

template <typename Number>
float Ratio(Number user, Number reference) {
  if (user <= 0 || reference <= 0) return 1;
  // The cast comes before the division because two ints would give 0 for any weaker user; 4096
  // against 8192 must give 0.5.
  return static_cast<float>(user) / static_cast<float>(reference);
}

float DevicePoints(const SimpleHardwareInfo& user, const SimpleHardwareInfo& reference,
                   const HardwareComparisonWeights& weights) {
  // Equal types skip the weights, so a handheld rated against a handheld gets the full 100 and not
  // 70.
  if (user.deviceType == reference.deviceType) return 100;
  switch (user.deviceType) {
    case eng::DeviceType::Handheld: return 100 * weights.handheldWeight;
    case eng::DeviceType::Console: return 100 * weights.consoleWeight;
    case eng::DeviceType::Desktop: return 100 * weights.desktopWeight;
    case eng::DeviceType::Unknown: break;
  }
  return 100;
}

void Warn(std::string& warnings, const char* warning) {
  warnings += warning;
  warnings += '\n';
}

/// Graphics memory, shader level and texture size, less the multithreading penalty, times the
/// ratio of graphics cards.
float GpuRatio(const SimpleHardwareInfo& user, const SimpleHardwareInfo& reference,
               const HardwareComparisonWeights& weights, std::string& warnings) {
  float gpu = Ratio(user.gpuMemory, reference.gpuMemory) * Ratio(user.gpuShaderLevel, reference.gpuShaderLevel) *
              Ratio(user.maxTextureSize, reference.maxTextureSize);
  if (reference.gpuMultiThread && !user.gpuMultiThread) {
    Warn(warnings, kNoMultithreading);
    // The penalty is a share of the ratio, not a fixed amount: at 0.5, a ratio of 0.8 drops to
    // 0.4.
    gpu -= gpu * weights.gpuMultithreadPenalty;
  }
  return gpu * Ratio(user.SLIScalar, reference.SLIScalar);
}

/// Cores count only up to `ignoreCoresAbove`: beyond that a game gains little from more.
float CpuRatio(const SimpleHardwareInfo& user, const SimpleHardwareInfo& reference,
               const HardwareComparisonWeights& weights) {
  const bool manyCores = user.processorCount > weights.ignoreCoresAbove;
  // With the limit at 2, a user with 8 cores gets 1 whatever the reference has, while 2 cores
  // against 8 give 0.25.
  const float cores = manyCores ? 1 : Ratio(user.processorCount, reference.processorCount);
  return cores * Ratio(user.processorFrequency, reference.processorFrequency);
}

}  // namespace

HardwareScore ScoreHardware(const SimpleHardwareInfo& user, const SimpleHardwareInfo& reference,
                            const HardwareComparisonWeights& weights) {
  HardwareScore score;
  if (user.gpuDeviceType != reference.gpuDeviceType) Warn(score.warnings, kDifferentApis);
  // Only a user below the reference can trigger this: 45 against 50 is within the tolerance, 35
  // against 50 warns, and a higher user level makes the difference negative.
  if (reference.gpuShaderLevel - user.gpuShaderLevel > kShaderLevelTolerance)
    Warn(score.warnings, kDifferentShaderModels);
  const float gpu = GpuRatio(user, reference, weights, score.warnings);
  const float cpu = CpuRatio(user, reference, weights);
  // Stored before the shadow and compute penalties, which therefore lower only the overall score.
  score.gpu = gpu * 100;
  score.cpu = cpu * 100;

  float overall = (gpu + cpu + Ratio(user.systemMemory, reference.systemMemory)) / 3;
  if (reference.supportsShadows && !user.supportsShadows) {
    Warn(score.warnings, kNoShadows);
    overall *= 1 - weights.shadowPenalty;
  }
  if (reference.supportsComputeShaders && !user.supportsComputeShaders) {
    Warn(score.warnings, kNoComputeShaders);
    // The penalties multiply: with the default weights, a user lacking both shadows and compute
    // shaders keeps 0.1 x 0.5 = 0.05 of the ratio.
    overall *= 1 - weights.computePenalty;
  }
  // DevicePoints already carries the factor of 100, so `overall` stays a plain ratio: 0.7 on a
  // handheld against a desktop gives 70 x 0.7 = 49.
  score.hardware = DevicePoints(user, reference, weights) * overall;
  return score;
}

}  // namespace pkg
