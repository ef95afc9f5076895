#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/splash/quib_event_handle.h"
#include "core/splash/quib_packet.h"
#include "engine/async/task.h"
#include "engine/input/haptics.h"
#include "engine/scene/event.h"
#include "engine/scene/resources.h"

namespace core {

/// Runs the start-up packets one after another, passes on their progress texts with its own,
/// and ends with a light haptic pulse and `allPacketLoaded`, raised once a run.
class QuibPacketLoader : public eng::DataAsset {
 public:
  /// Writes "Start Loaded Pack" to the plain log and starts the run.
  void LoadPacket();
  void Loader();
  void UpdateState(const std::string& state) const;
  void UserFeedback() const;

  // Content.
  int timeDelayMs = 1;
  bool enabledFeedback = true;
  std::string soundFeedback;
  eng::HapticPreset hapticTypes = eng::HapticPreset::LightImpact;
  QuibEventHandleString handleGlobalProgressState;
  eng::Event<> allPacketLoaded;
  std::vector<std::shared_ptr<QuibPacket>> packets;

 private:
  eng::Task<> Run();
  eng::Task<> FeedbackLater();
  double delaySeconds() const { return timeDelayMs / 1000.0; }
};

}  // namespace core
