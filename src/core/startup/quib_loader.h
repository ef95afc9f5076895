#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/splash/quib_packet_loader.h"
#include "core/startup/registration_list.h"
#include "engine/async/task.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "services/analytics/analytics_provider.h"

namespace core {

/// The lists through which services join the start-up without the loader knowing them. They
/// belong to the run; the loader reads each once and drops most of them when it goes.
struct QuibLoaderLists {
  using ProviderFactory = std::function<std::shared_ptr<svc::IAnalyticsProvider>()>;
  using Action = std::function<void()>;
  /// A progress receiver, skipped once its owner is gone.
  struct Receiver {
    std::function<void(const std::string&)> receive;
    std::weak_ptr<eng::Life> owner;
    bool ownerTracked = false;
  };

  RegistrationList<ProviderFactory> AnalyticsInitializeFuncList;
  RegistrationList<Action> AfterAnalyticsInitializeFuncList;
  RegistrationList<Action> SystemsInitializeFuncListFirstPriority;
  RegistrationList<Action> SystemsInitializeFuncList;
  RegistrationList<Action> SystemsInitializeFuncListLastPriority;
  RegistrationList<Action> SystemsInitializeFuncListInGameSystems;
  RegistrationList<Receiver> UpdateStateLoaderFuncList;
  /// Given the loader's continuation, which it must call once when the game is ready.
  std::function<void(std::function<void()>)> GameStartActionAfterLoadCores;
  /// Providers made at the analytics stage, kept for the run whether or not they started.
  std::vector<std::shared_ptr<svc::IAnalyticsProvider>> providers;
};

/// The start-up state machine in the boot scene. Once the core waits for its systems and the
/// settings asset is loaded, it paints the boot camera in the splash colour, waits for the
/// splash, then runs the registration lists, the consoles and the start-up packets at fixed
/// points, hands over to the game, removes the boot camera and itself, and unloads the splash.
/// Nothing times out: each wait lasts as long as its condition takes.
class QuibLoader : public eng::Component {
 public:
  enum class QuibLoaderState {
    Unknown = 0,
    WaitSplash,
    LoadingSaveLoad,
    LoadingAnalytics,
    LoadingDebugUi,
    LoadingAdditionalSystems,
    LoadingExternalPackages,
    LoadedCore,
    LoadedGame
  };

  static QuibLoaderLists& Lists();
  /// Passes a progress text to every receiver, in order; nothing once the list is dropped.
  static void UpdateStateLoader(const std::string& message);
  /// Adds a progress receiver that is dropped with `owner`.
  static void AddProgressReceiver(const eng::Object& owner, std::function<void(const std::string&)> receive);
  static void LogError(const std::string& message);

  QuibLoaderState State() const { return _state; }
  void SetState(QuibLoaderState state);

  void OnCreate() override;
  void OnFrame() override { PollStartup(); }
  void OnDestroy() override;
  void PollStartup();

  // Content.
  std::shared_ptr<QuibPacketLoader> packetLoader;
  eng::Ref<eng::Camera> coreCamera;

 private:
  eng::Task<> Dispatch();
  eng::Task<> WaitForSplash();
  eng::Task<> RunAnalytics();
  eng::Task<> RunDebugConsoles();
  eng::Task<> RunSystems();
  eng::Task<> RunInGameSystem(std::function<void()> action);
  void StartPackets();
  eng::Task<> PacketsFinished();
  void FinishCore();
  static eng::Task<> EndStartup(std::chrono::system_clock::time_point timeStart, eng::Ref<eng::Camera> camera,
                                eng::Ref<QuibLoader> loader);
  static void RunGuarded(const std::vector<QuibLoaderLists::Action>& actions);

  QuibLoaderState _state = QuibLoaderState::Unknown;
  std::chrono::system_clock::time_point _timeStart;
  eng::ScopedConnection packetsDone_;
  eng::ScopedConnection packetsProgress_;
};

}  // namespace core
