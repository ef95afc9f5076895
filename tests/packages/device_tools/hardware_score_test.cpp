/*
 * Checks the hardware score and its warnings with a table of small departures from two identical
 * desktops. Each case edits the user, the reference or both, then compares three scores and the
 * whole warning text. The overall score is the mean of the graphics, processor and memory ratios,
 * multiplied by a device type weight and by penalties for missing shadows and compute shaders. A
 * last test replaces some of the default weights.
 */
#include "packages/device_tools/hardware/hardware_score.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using pkg::HardwareComparisonWeights;
using pkg::ScoreHardware;
using pkg::SimpleHardwareInfo;

// The warning texts are compared character for character. Each ends in a line break, so a case
// with several warnings can simply join them in the order they are reported.
const std::string kApis =
    "WARNING: The reference configration and user configuration are using different graphics APIs. This may cause "
    "incompatibility or rendering issues.\n";
const std::string kShaderModels =
    "WARNING: The reference configuration and user configuration support different Shader Models. This may cause "
    "incompatibility or rendering issues.\n";
const std::string kMultithreading =
    "WARNING: The reference configuration supports GPU multithreading, but the user configuration does not!\n";
const std::string kShadows =
    "WARNING: The reference configuration supports shadows, but the user configuration does not!\n";
const std::string kCompute =
    "WARNING: The reference configuration supports Compute Shaders, but the user configuration does not!\n";

// Both sides of a case start from this record, so whatever the case leaves alone has a ratio of 1.
// Fields not named here keep their defaults.
SimpleHardwareInfo Desktop() {
  return {.deviceType = eng::DeviceType::Desktop,
          .gpuDeviceType = eng::GraphicsApi::OpenGLES3,
          .gpuMemory = 2048,
          .gpuShaderLevel = 32,
          .maxTextureSize = 8192,
          .systemMemory = 8192,
          .processorCount = 2,
          .processorFrequency = 2000,
          .supportsComputeShaders = true,
          .supportsShadows = true};
}

// One row of the table: change receives fresh copies of both records, and the numbers after it are
// percentages, where 100 means equal to the reference.
struct ScoreCase {
  const char* name;
  std::function<void(SimpleHardwareInfo& user, SimpleHardwareInfo& reference)> change;
  float hardware;
  float gpu;
  float cpu;
  std::string warnings;
};

// GoogleTest finds this function by the type of its argument and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.name; }

class HardwareScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(HardwareScore, RatesTheUserAgainstTheReference) {
  const ScoreCase& c = GetParam();
  SimpleHardwareInfo user = Desktop();
  SimpleHardwareInfo reference = Desktop();
  c.change(user, reference);
  pkg::HardwareScore score = ScoreHardware(user, reference, HardwareComparisonWeights{});
  EXPECT_NEAR(score.hardware, c.hardware, 0.01f);
  EXPECT_NEAR(score.gpu, c.gpu, 0.01f);
  EXPECT_NEAR(score.cpu, c.cpu, 0.01f);
  EXPECT_EQ(score.warnings, c.warnings);
}

// Half the cores give a processor score of 50 and an overall (100 + 50 + 100) / 3 = 83.33. A
// shader level of 27 against 32 gives 84.375 without a warning; at 26, six below, the warning
// appears. An unknown user level of -1 costs no points but still warns.
const ScoreCase kCases[] = {
    ScoreCase{"Identical", [](auto&, auto&) {}, 100, 100, 100, ""},
    ScoreCase{"HandheldAgainstDesktop", [](auto& u, auto&) { u.deviceType = eng::DeviceType::Handheld; }, 70, 100, 100,
              ""},
    ScoreCase{"UnknownTypeAgainstDesktop", [](auto& u, auto&) { u.deviceType = eng::DeviceType::Unknown; }, 100, 100,
              100, ""},
    ScoreCase{"ManyCoresAreNotCounted",
              [](auto& u, auto& r) {
                // The plain ratio would be 8 / 16, a score of 50. Both counts lie above the limit
                // from which cores stop counting, so they compare as equal.
                u.processorCount = 8;
                r.processorCount = 16;
              },
              100, 100, 100, ""},
    ScoreCase{"HalfTheCores", [](auto&, auto& r) { r.processorCount = 4; }, 83.33f, 100, 50, ""},
    ScoreCase{"HalfTheMemory", [](auto& u, auto&) { u.systemMemory = 4096; }, 83.33f, 100, 100, ""},
    ScoreCase{"GraphicsFactorsMultiply",
              [](auto& u, auto&) {
                // Half the memory times half the texture size leaves a quarter: graphics 25, and
                // (25 + 100 + 100) / 3 = 75 overall.
                u.gpuMemory = 1024;
                u.maxTextureSize = 4096;
              },
              75, 25, 100, ""},
    ScoreCase{"TwoCards", [](auto& u, auto&) { u.SLIScalar = 1.6f; }, 120, 160, 100, ""},
    ScoreCase{"ShaderLevelFiveBelow", [](auto& u, auto&) { u.gpuShaderLevel = 27; }, 94.79f, 84.375f, 100, ""},
    ScoreCase{"ShaderLevelSixBelow", [](auto& u, auto&) { u.gpuShaderLevel = 26; }, 93.75f, 81.25f, 100, kShaderModels},
    ScoreCase{"UserShaderLevelUnknownIsFarBelow", [](auto& u, auto&) { u.gpuShaderLevel = -1; }, 100, 100, 100,
              kShaderModels},
    ScoreCase{"OtherApi", [](auto& u, auto&) { u.gpuDeviceType = eng::GraphicsApi::None; }, 100, 100, 100, kApis},
    ScoreCase{"NoMultithreading", [](auto&, auto& r) { r.gpuMultiThread = true; }, 83.33f, 50, 100, kMultithreading},
    ScoreCase{"NoShadowsKeepsATenth", [](auto& u, auto&) { u.supportsShadows = false; }, 10, 100, 100, kShadows},
    ScoreCase{"NoComputeShaders", [](auto& u, auto&) { u.supportsComputeShaders = false; }, 50, 100, 100, kCompute},
    ScoreCase{"EveryWarningInOrder",
              [](auto& u, auto& r) {
                // The user's numbers other than the shader level are unknown and count as equal.
                // Graphics is 20 / 32 halved for multithreading, 31.25; the mean with two 100s is
                // 77.08, and the shadow and compute factors 0.1 and 0.5 bring it to 3.85.
                u = SimpleHardwareInfo{.gpuDeviceType = eng::GraphicsApi::None, .gpuShaderLevel = 20};
                r.gpuMultiThread = true;
              },
              3.85f, 31.25f, 100, kApis + kShaderModels + kMultithreading + kShadows + kCompute},
    // A number one side does not know says nothing: it neither zeroes nor flips the score.
    ScoreCase{"UserGraphicsMemoryUnknown", [](auto& u, auto&) { u.gpuMemory = -1; }, 100, 100, 100, ""},
    ScoreCase{"ReferenceValuesZero",
              [](auto&, auto& r) {
                // Zeros would be divisors here, so they must be treated as unknown, the card
                // factor included.
                r.gpuMemory = 0;
                r.processorFrequency = 0;
                r.SLIScalar = 0;
              },
              100, 100, 100, ""},
    ScoreCase{"ReferenceNeverRecorded", [](auto&, auto& r) { r = SimpleHardwareInfo{}; }, 100, 100, 100, kApis},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, HardwareScore, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The multithreading penalty is the share taken away: 0.25 leaves 75. The mean (0.75 + 1 + 1) / 3
// is then halved for the console and halved again for the missing shadows, about 22.92.
TEST(HardwareScoreWeights, ComeFromTheWeightsGiven) {
  SimpleHardwareInfo user = Desktop();
  user.deviceType = eng::DeviceType::Console;
  user.supportsShadows = false;
  SimpleHardwareInfo reference = Desktop();
  reference.gpuMultiThread = true;
  HardwareComparisonWeights weights{.consoleWeight = 0.5f, .gpuMultithreadPenalty = 0.25f, .shadowPenalty = 0.5f};
  pkg::HardwareScore score = ScoreHardware(user, reference, weights);
  EXPECT_NEAR(score.gpu, 75, 0.01f);
  EXPECT_NEAR(score.hardware, 0.5f * 100 * (0.75f + 1 + 1) / 3 * 0.5f, 0.01f);
}

}  // namespace
