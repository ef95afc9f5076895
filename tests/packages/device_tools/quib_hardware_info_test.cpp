/*
 * Runs the hardware component inside an engine built from chosen device facts and checks what it
 * records, scores and reports. On creation it reads the device into a user record, replaces
 * uninitialised content by defaults and scores the user against the reference. Static accessors
 * answer for the first live instance and throw when there is none. Recording and clearing the
 * reference work in the editor and do nothing on a device. Changes made after creation reach the
 * score only through CalculateHardwareScore.
 */
#include "packages/device_tools/hardware/quib_hardware_info.h"

#include <functional>

#include "device_tools_fixture.h"
#include "engine/host/device_query.h"
#include "engine/render/display.h"

namespace devtools_test {
namespace {

using pkg::QuibHardwareInfo;

// The exact line a second instance logs, compared whole with the errors the fixture collects.
const char* const kSecondInstance =
    "ERROR! The HardwareInfo script encountered another instance of HardwareInfo; it destroyed itself rather than "
    "overwrite the existing instance.";

class HardwareInfo : public DeviceTest {
 protected:
  /// Creates the component as a scene would: content sets its fields before it is created.
  QuibHardwareInfo& Create(const std::function<void(QuibHardwareInfo&)>& content = {}) {
    // Between BeginBuild and EndBuild the component exists but has not been created yet, so the
    // content's fields are in place when it reads them. Set after EndBuild, they would miss the
    // scoring done at creation.
    engine->BeginBuild();
    auto& info = engine->CreateObject("Hardware").AddComponent<QuibHardwareInfo>();
    if (content) content(info);
    engine->EndBuild();
    return info;
  }
  /// The reference a studio records on the same desktop.
  static pkg::SimpleHardwareInfo Recorded() {
    // Mirrors the values of ExampleDesktop, so an unchanged device scores 100 and a lower score
    // comes from the fact a test altered.
    return {.deviceType = eng::DeviceType::Desktop,
            .gpuDeviceType = eng::GraphicsApi::OpenGLES3,
            .gpuMemory = 4096,
            .gpuShaderLevel = 32,
            .maxTextureSize = 8192,
            .systemMemory = 8192,
            .processorCount = 2,
            .processorFrequency = 3000,
            .supportsComputeShaders = true,
            .supportsShadows = true};
  }
};

// 1500 of 3000 MHz gives a processor score of 50. The graphics memory of 0 is stored as -1,
// unknown, and is left out instead of scoring 0 against 4096, so graphics stays at 100 and the
// total is (100 + 50 + 100) / 3 = 83.33.
TEST_F(HardwareInfo, ScoresTheEnginesDeviceAgainstTheRecordedReference) {
  eng::DeviceInfo device = ExampleDesktop();
  device.processorFrequencyMhz = 1500;
  device.graphicsMemoryMb = 0;  // the driver did not say
  Start({.device = device});
  auto& info = Create([](QuibHardwareInfo& c) { c.referenceConfiguration = Recorded(); });

  const pkg::SimpleHardwareInfo& user = info.userConfiguration();
  EXPECT_EQ(user.deviceType, eng::DeviceType::Desktop);
  EXPECT_EQ(user.gpuDeviceType, eng::GraphicsApi::OpenGLES3);
  EXPECT_EQ(user.gpuMemory, -1);
  EXPECT_EQ(user.processorFrequency, 1500);
  EXPECT_EQ(user.systemMemory, 8192);
  EXPECT_TRUE(user.supportsShadows && user.supportsComputeShaders);
  EXPECT_FLOAT_EQ(user.SLIScalar, 1);
  EXPECT_FALSE(info.complexUserConfiguration()) << "taken only when asked";

  EXPECT_FLOAT_EQ(info.userCPUScore(), 50);
  EXPECT_FLOAT_EQ(info.userGPUScore(), 100);
  EXPECT_NEAR(info.userHardwareScore(), 250.0f / 3, 1e-3f);
  EXPECT_TRUE(QuibHardwareInfo::CompatibilityCheck());
  EXPECT_EQ(QuibHardwareInfo::GetUserHardwareInfo().processorFrequency, 1500);
  EXPECT_EQ(QuibHardwareInfo::GetReferenceHardwareInfo()->processorFrequency, 3000);
}

// A cleared initialized flag discards the whole record, even fields that were set: the weight of 0
// returns to 0.7 and the memory of 1 to -1. The default reference names no graphics API, so it
// differs from the device and the check fails.
TEST_F(HardwareInfo, UninitialisedContentIsReplacedByDefaults) {
  Start({.device = ExampleDesktop()});
  auto& info = Create([](QuibHardwareInfo& c) {
    c.comparisonWeights = {.initialized = false, .handheldWeight = 0};
    c.referenceConfiguration = pkg::SimpleHardwareInfo{.initialized = false, .gpuMemory = 1};
  });
  EXPECT_FLOAT_EQ(info.comparisonWeights.handheldWeight, 0.7f);
  ASSERT_TRUE(info.referenceConfiguration);
  EXPECT_EQ(info.referenceConfiguration->gpuMemory, -1);
  EXPECT_EQ(info.referenceConfiguration->deviceType, eng::DeviceType::Unknown);
  EXPECT_EQ(QuibHardwareInfo::GetWarnings(), info.compatibilityWarnings());
  EXPECT_FALSE(QuibHardwareInfo::CompatibilityCheck()) << "an unrecorded reference has no graphics API";
}

// The long record is filled because the content asked for it before creation. The gyroscope and
// sparse texture facts are false because the example desktop never sets them.
TEST_F(HardwareInfo, TakesTheFullSnapshotWhenAsked) {
  Start({.device = ExampleDesktop()});
  auto& info = Create([](QuibHardwareInfo& c) { c.useComplexHardwareData = true; });
  ASSERT_TRUE(QuibHardwareInfo::GetComplexUserHardwareInfo());
  const pkg::ComplexHardwareInfo& full = *info.complexUserConfiguration();
  EXPECT_EQ(full.deviceModel, "Example Tower");
  EXPECT_EQ(full.deviceName, "studio-pc");
  EXPECT_EQ(full.deviceID, "device-42");
  EXPECT_EQ(full.gpuDeviceID, 0x1234);
  EXPECT_EQ(full.gpuDeviceVendorID, 0x10de);
  EXPECT_EQ(full.gpuDeviceName, "Example GPU");
  EXPECT_EQ(full.gpuDeviceVersion, "OpenGL ES 3.2");
  EXPECT_EQ(full.processorType, "Example CPU");
  EXPECT_EQ(full.npotSupport, eng::NpotSupport::Full);
  EXPECT_EQ(full.supportedRenderTargetCount, 8);
  EXPECT_TRUE(full.supportsInstancing && full.supportsAudio);
  EXPECT_FALSE(full.supportsGyroscope || full.supportsSparseTextures);
}

TEST_F(HardwareInfo, ASecondOneScoresItselfLogsAndGoesAtTheEndOfTheFrame) {
  eng::DeviceInfo device = ExampleDesktop();
  Start({.device = device});
  auto& first = Create([](QuibHardwareInfo& c) { c.referenceConfiguration = Recorded(); });
  auto& second = Create();
  // Taken before the frame, because the component reference dangles once its object is destroyed.
  // The Ref can still be asked afterwards and then reads as empty.
  eng::Ref<eng::SceneObject> secondObject = second.object();

  EXPECT_EQ(errors, std::vector<std::string>{kSecondInstance});
  EXPECT_EQ(QuibHardwareInfo::Instance().Get(), &first);
  // The second one has warnings of its own while the static check still passes, which shows that
  // the accessors keep answering for the first.
  EXPECT_FALSE(second.compatibilityWarnings().empty()) << "scored against its own default reference";
  EXPECT_TRUE(QuibHardwareInfo::CompatibilityCheck());
  engine->Frame();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(QuibHardwareInfo::Instance().Get(), &first);
}

TEST_F(HardwareInfo, TheReferenceIsRecordedAndClearedOnlyInTheEditor) {
  for (eng::PlatformKind platform : {eng::PlatformKind::Android, eng::PlatformKind::Editor}) {
    const bool editor = platform == eng::PlatformKind::Editor;
    SCOPED_TRACE(editor ? "editor" : "device");
    // Ends the previous round's engine together with its component, so the one created next is
    // again the first instance.
    Start({.platform = platform, .device = ExampleDesktop()});
    auto& info = Create([](QuibHardwareInfo& c) {
      // Four cores are twice what the device has, so recording shows as a change from 4 to 2. The
      // card factor of 1.6 differs from the default, so it shows whether recording leaves it
      // alone.
      c.referenceConfiguration = pkg::SimpleHardwareInfo{.processorCount = 4, .SLIScalar = 1.6f};
    });
    info.SetReference();
    EXPECT_EQ(info.referenceConfiguration->processorCount, editor ? 2 : 4);
    EXPECT_FLOAT_EQ(info.referenceConfiguration->SLIScalar, 1.6f) << "the card count is not a device fact";

    // Takes the card factor out of the score. What remains is the core count: 2 of 2 in the editor
    // gives 100, while 2 of the untouched 4 on the device gives 50 for the processor and 83.33
    // overall.
    info.referenceConfiguration->SLIScalar = 1;
    info.CalculateHardwareScore();
    EXPECT_FLOAT_EQ(info.userHardwareScore(), editor ? 100 : 250.0f / 3);

    info.ClearReference();
    EXPECT_EQ(info.referenceConfiguration.has_value(), !editor);
    info.comparisonWeights.ignoreCoresAbove = 1;
    // In the editor the reference is now empty. Scoring must leave the old result in place, and
    // SetReference fills an existing record but does not make a new one.
    info.CalculateHardwareScore();
    info.SetReference();
    if (editor) {
      EXPECT_FLOAT_EQ(info.userHardwareScore(), 100) << "nothing to score against until the next creation";
      EXPECT_FALSE(info.referenceConfiguration);
    }
  }
}

// Unknown is -1 for numbers, but the card factor returns to 1, the value that changes nothing when
// multiplied. With initialized false, the record would be replaced by defaults at the next
// creation.
TEST_F(HardwareInfo, ARecordClearsToUnknown) {
  pkg::SimpleHardwareInfo record = Recorded();
  record.SLIScalar = 2;
  record.gpuMultiThread = true;
  record.Clear();
  EXPECT_FALSE(record.initialized);
  EXPECT_EQ(record.deviceType, eng::DeviceType::Unknown);
  EXPECT_EQ(record.gpuDeviceType, eng::GraphicsApi::None);
  EXPECT_EQ(record.processorCount, -1);
  EXPECT_EQ(record.gpuMemory, -1);
  EXPECT_FALSE(record.gpuMultiThread || record.supportsShadows || record.supportsComputeShaders);
  EXPECT_FLOAT_EQ(record.SLIScalar, 1);
}

// Checks both ends of the instance's life: before the first one is created and after it is
// destroyed.
TEST_F(HardwareInfo, AccessorsNeedAnInstance) {
  Start({});
  EXPECT_THROW(QuibHardwareInfo::CompatibilityCheck(), eng::DeadReference);
  auto& info = Create();
  EXPECT_NO_THROW(QuibHardwareInfo::GetWarnings());
  eng::Destroy(info.object());
  // Destroy takes effect at the end of the frame, so the accessor is asked after one has run.
  engine->Frame();
  EXPECT_THROW(QuibHardwareInfo::GetUserHardwareInfo(), eng::DeadReference);
}

TEST_F(HardwareInfo, TheRealDeviceMatchesItselfRecordedAsReference) {
  eng::DeviceInfo device = eng::QueryDevice();
  {
    // The graphics facts can be read only while a display is open. The block closes it and ends
    // this engine before Start makes the next, as only one may run at a time.
    eng::Engine probe({});
    eng::Display display({.offscreen = true, .samples = 0});
    display.Open();
    eng::QueryGraphics(device);
  }
  Start({.platform = eng::PlatformKind::Editor, .device = device});
  auto& info = Create();
  // Creation already scored the device against the default reference. Recording changes the
  // reference alone, so the score has to be calculated again before it can show 100 and no
  // warnings.
  info.SetReference();
  info.CalculateHardwareScore();
  EXPECT_EQ(info.userConfiguration().gpuDeviceType, eng::GraphicsApi::OpenGLES3);
  EXPECT_GT(info.userConfiguration().maxTextureSize, 0);
  EXPECT_GT(info.userConfiguration().processorCount, 0);
  EXPECT_FLOAT_EQ(info.userHardwareScore(), 100);
  EXPECT_EQ(info.compatibilityWarnings(), "");
}

}  // namespace
}  // namespace devtools_test
