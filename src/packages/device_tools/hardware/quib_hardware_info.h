#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "packages/device_tools/hardware/complex_hardware_info.h"
#include "packages/device_tools/hardware/hardware_comparison_weights.h"
#include "packages/device_tools/hardware/simple_hardware_info.h"

namespace pkg {

/// Rates the device the game runs on against a reference device that content records: a GPU,
/// a CPU and an overall score where 100 means equal to the reference, and the warnings of what
/// the reference has and the device lacks. It takes its snapshot and scores once, when created;
/// the first one created is `Instance`, and a later one logs an error and removes its object at
/// the end of the frame (it still scores itself first).
class QuibHardwareInfo : public eng::Component {
 public:
  using SimpleHardwareInfo = pkg::SimpleHardwareInfo;
  using ComplexHardwareInfo = pkg::ComplexHardwareInfo;
  using HardwareComparisonWeights = pkg::HardwareComparisonWeights;

  /// The first one created in this run of the engine, for as long as it lives.
  static const eng::Ref<QuibHardwareInfo>& Instance();

  // Set by content. A record whose `initialized` is clear is replaced by the defaults at creation.
  HardwareComparisonWeights comparisonWeights;
  bool useComplexHardwareData = false;
  /// Unknown values when not recorded; none once `ClearReference` dropped it, until the next
  /// component is created.
  std::optional<SimpleHardwareInfo> referenceConfiguration;

  void OnCreate() override;

  /// Recomputes the scores and warnings from the two records and the weights; does nothing
  /// without a reference.
  void CalculateHardwareScore();
  // The editor's context menu: active only when the platform is the editor.
  /// Records the current device as the reference.
  void SetReference();
  /// Drops the reference record.
  void ClearReference();

  float userHardwareScore() const { return _userHardwareScore; }
  float userGPUScore() const { return _userGPUScore; }
  float userCPUScore() const { return _userCPUScore; }
  const std::string& compatibilityWarnings() const { return _compatibilityWarnings; }
  const SimpleHardwareInfo& userConfiguration() const { return _userConfiguration; }
  /// Taken only with `useComplexHardwareData`.
  const std::optional<ComplexHardwareInfo>& complexUserConfiguration() const { return _complexUserConfiguration; }

  // On `Instance`; each throws `eng::DeadReference` when there is none.
  static bool CompatibilityCheck() { return Instance()->_compatibilityWarnings.empty(); }
  static const std::string& GetWarnings() { return Instance()->_compatibilityWarnings; }
  static const SimpleHardwareInfo& GetUserHardwareInfo() { return Instance()->_userConfiguration; }
  static const std::optional<SimpleHardwareInfo>& GetReferenceHardwareInfo() {
    return Instance()->referenceConfiguration;
  }
  static const std::optional<ComplexHardwareInfo>& GetComplexUserHardwareInfo() {
    return Instance()->_complexUserConfiguration;
  }

 private:
  bool InEditor() const;
  void TakeSnapshot();

  float _userHardwareScore = 0;
  float _userGPUScore = 0;
  float _userCPUScore = 0;
  std::string _compatibilityWarnings;
  SimpleHardwareInfo _userConfiguration;
  std::optional<ComplexHardwareInfo> _complexUserConfiguration;
};

}  // namespace pkg
