/*
 * Records the running device when the component is created, scores it against the reference and
 * keeps the results for the getters. The first component is held in the engine's state, which the
 * static accessors read. The editor actions change only the reference, so the scores stay as they
 * were until CalculateHardwareScore runs again.
 */
#include "packages/device_tools/hardware/quib_hardware_info.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "packages/device_tools/hardware/hardware_score.h"

namespace pkg {
namespace {

struct FirstCreated {
  eng::Ref<QuibHardwareInfo> instance;
};

eng::Ref<QuibHardwareInfo>& StoredInstance() { return eng::engine().State<FirstCreated>().instance; }

}  // namespace

const eng::Ref<QuibHardwareInfo>& QuibHardwareInfo::Instance() { return StoredInstance(); }

void QuibHardwareInfo::OnCreate() {
  if (!StoredInstance()) {
    StoredInstance() = this;
  } else {
    eng::Destroy(object());
    eng::Log::Error(
        "ERROR! The HardwareInfo script encountered another instance of HardwareInfo; it destroyed itself rather "
        "than overwrite the existing instance.");
  }
  if (!comparisonWeights.initialized) comparisonWeights = HardwareComparisonWeights{};
  // Guarantees a reference for the scoring below; one made of unknown numbers makes every ratio 1.
  if (!referenceConfiguration || !referenceConfiguration->initialized) referenceConfiguration = SimpleHardwareInfo{};
  TakeSnapshot();
  CalculateHardwareScore();
}

void QuibHardwareInfo::TakeSnapshot() {
  // SetFromCurrentConfig leaves SLIScalar alone, so only a fresh record brings it back to 1.
  _userConfiguration = SimpleHardwareInfo{};
  _userConfiguration.SetFromCurrentConfig();
  _complexUserConfiguration.reset();
  if (useComplexHardwareData) {
    _complexUserConfiguration.emplace();
    _complexUserConfiguration->SetFromCurrentConfig();
  }
}

void QuibHardwareInfo::CalculateHardwareScore() {
  if (!referenceConfiguration) return;
  HardwareScore score = ScoreHardware(_userConfiguration, *referenceConfiguration, comparisonWeights);
  _userHardwareScore = score.hardware;
  _userGPUScore = score.gpu;
  _userCPUScore = score.cpu;
  _compatibilityWarnings = std::move(score.warnings);
}

void QuibHardwareInfo::SetReference() {
  // The record is filled in place, so an SLIScalar set by content survives.
  if (InEditor() && referenceConfiguration) referenceConfiguration->SetFromCurrentConfig();
}

void QuibHardwareInfo::ClearReference() {
  if (InEditor()) referenceConfiguration.reset();
}

bool QuibHardwareInfo::InEditor() const { return engine().config().platform == eng::PlatformKind::Editor; }

}  // namespace pkg
