#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/base/run_state.h"
#include "engine/math/random.h"
#include "engine/scene/event.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/subsystem.h"
#include "engine/time/time.h"

namespace eng {

enum class PlatformKind { Android, IPhone, Editor, Desktop };

/// The phases at which start hooks run, earliest first.
enum class StartPhase {
  SubsystemRegistration,
  AfterAssembliesLoaded,
  BeforeSplashScreen,
  BeforeSceneLoad,
  AfterSceneLoad
};

struct StartHook {
  StartPhase phase;
  std::function<void()> run;
};

/// The engine's category of a device; laptops and tablets count as desktops.
enum class DeviceType { Unknown, Handheld, Console, Desktop };
/// The rendering interface in use; none until a graphics context has been asked.
enum class GraphicsApi { None, OpenGLES3 };
/// How far textures whose sides are not powers of two are supported.
enum class NpotSupport { None, Restricted, Full };

/// Facts about the device, injected so that tests and tools can pretend.
struct DeviceInfo {
  DeviceType deviceType = DeviceType::Desktop;
  std::string model = "desktop";
  std::string name = "desktop";
  std::string operatingSystem = "Linux";
  std::string processorType = "unknown";
  int processorCount = 1;
  int processorFrequencyMhz = 0;
  int systemMemoryMb = 0;
  int graphicsMemoryMb = 0;
  std::string graphicsDeviceName = "unknown";
  std::string graphicsDeviceVendor = "unknown";
  int graphicsShaderLevel = 30;
  std::string graphicsDeviceVersion = "unknown";
  int maxTextureSize = 0;
  // What the graphics context can do; `QueryGraphics` fills these.
  GraphicsApi graphicsApi = GraphicsApi::None;
  /// PCI identifiers of the graphics device; 0 when unknown.
  int graphicsDeviceId = 0;
  int graphicsDeviceVendorId = 0;
  bool graphicsMultiThreaded = false;
  int supportedRenderTargetCount = 0;
  NpotSupport npotSupport = NpotSupport::None;
  bool supportsInstancing = false;
  bool supportsShadows = false;
  bool supportsRawShadowDepthSampling = false;
  bool supportsComputeShaders = false;
  bool supports2DArrayTextures = false;
  bool supports3DTextures = false;
  bool supportsMotionVectors = false;
  bool supportsSparseTextures = false;
  // Sensors and outputs.
  bool supportsAudio = false;
  bool supportsVibration = false;
  bool supportsGyroscope = false;
  bool supportsLocationService = false;
  int screenWidth = 540;
  int screenHeight = 960;
  float screenDpi = 160;
  std::string uniqueIdentifier = "local-device";
  std::string language = "English";
};

/// Everything the engine takes from outside. Without a clock the engine runs in simulated time,
/// each frame `simulatedFrameSeconds` long.
struct EngineConfig {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::uint64_t seed = 1;
  PlatformKind platform = PlatformKind::Desktop;
  DeviceInfo device;
  bool debugBuild = false;
  std::string version = "1.0.0";
  std::string identifier = "com.quib.arena";
  std::string productName = "Quib Arena";
  std::function<double()> clock;
  double simulatedFrameSeconds = 1.0 / 60.0;
  std::function<std::chrono::system_clock::time_point()> wallClock;
};

/// The engine: scenes and their objects, time, routines and tasks, resources, and the subsystems
/// that read input, simulate, draw and play. One runs at a time, and everything run-wide starts
/// fresh with it, so a process may boot the application many times.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine; throws when there is none.
  static Engine& Current();
  static bool Exists();

  const EngineConfig& config() const { return config_; }
  Time& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Scenes& scenes() { return scenes_; }
  Resources& resources() { return resources_; }
  Random& random() { return random_; }
  /// State kept for this run only, one object of each type (see `RunState`).
  template <typename T>
  T& State() {
    return runState_.Get<T>();
  }
  std::chrono::system_clock::time_point WallNow() const;

  // Subsystems, each at most once per type.
  template <typename T>
  T& Add(std::unique_ptr<T> subsystem) {
    T& added = *subsystem;
    subsystemsByType_[typeid(T)] = subsystem.get();
    subsystems_.push_back(std::move(subsystem));
    return added;
  }
  template <typename T>
  T* Find() const {
    auto it = subsystemsByType_.find(typeid(T));
    return it == subsystemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <typename T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    throw std::logic_error(std::string("engine subsystem missing: ") + typeid(T).name());
  }

  /// Runs the start hooks phase by phase around loading the boot scene (build index 0).
  void Boot(const std::vector<StartHook>& hooks);
  /// One frame, in the order the engine guarantees (see `docs/architecture.md`).
  void Frame();
  /// Runs frames until `seconds` of simulated unscaled time have passed or quit was asked.
  void RunFor(double seconds);
  void RunFrames(int count);

  /// Frames a second the host loop should aim for; -1 leaves it to the host.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  /// Asks the application to end; the host loop then calls `Shutdown`.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// Runs the quit handlers and subsystems' quit work once, then unloads everything.
  void Shutdown();
  Event<> quitting;
  Event<bool> pausing;

  // Objects.
  /// A new object at the top of the active scene, or under `parent` in the parent's scene.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  SceneObject& Instantiate(const Template& source, Transform* parent = nullptr);
  SceneObject& Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                           Transform* parent = nullptr);
  /// Takes effect at the end of the frame (after `delaySeconds` of game time, when given).
  void Destroy(SceneObject& object, float delaySeconds = 0);
  void Destroy(Component& component);
  /// The first active and enabled component of type T in the open scenes, or null.
  template <typename T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachLiveComponent([&](Component& component) {
      found = dynamic_cast<T*>(&component);
      return found != nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    ForEachLiveComponent([&](Component& component) {
      if (auto* typed = dynamic_cast<T*>(&component)) found.push_back(typed);
      return false;
    });
    return found;
  }

  /// While building, handlers of new components wait until the outermost build ends.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  // Called by objects and components.
  void Awaken(Component& component);
  void EnableLive(Component& component);
  void DisableLive(Component& component);
  void RunHandler(Component& component, const char* name, const std::function<void()>& call);
  /// Destroys at once what is marked for destruction (when a scene unloads).
  void DestroyPendingNow() { DestroyPending(); }

  std::size_t liveObjectCount() const;
  std::size_t componentCount(HandlerList list) const;

 private:
  using List = std::vector<Component*>;
  void Dispatch(HandlerList list, const std::function<void(Component&)>& call, const char* name);
  void Compact(HandlerList list);
  SceneObject& Build(const Template& source, Transform* parent, const std::function<void(SceneObject&)>& place);
  void RunStarts();
  void AddToLists(Component& component);
  void DestroyPending();
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void RunHooks(const std::vector<StartHook>& hooks, StartPhase phase);
  void ForEachLiveComponent(const std::function<bool(Component&)>& visit) const;
  double ClockNow() const;

  EngineConfig config_;
  RunState runState_;  // destroyed last: scenes and coroutines may still reach it
  Time time_;
  Scheduler scheduler_;
  Random random_;
  Resources resources_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unordered_map<std::type_index, Subsystem*> subsystemsByType_;
  Scenes scenes_;

  std::array<List, static_cast<int>(HandlerList::Count)> lists_;
  std::array<bool, static_cast<int>(HandlerList::Count)> listHoles_{};
  std::array<int, static_cast<int>(HandlerList::Count)> dispatching_{};
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<Object>> pendingDestroy_;
  struct DelayedDestroy {
    Ref<SceneObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  int buildDepth_ = 0;
  double simulatedNow_ = 0;
  double startClock_ = 0;  // an injected clock need not start at zero
  double lastClock_ = 0;
  int targetFrameRate_ = -1;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

/// Shorthands for the running engine.
inline Engine& engine() { return Engine::Current(); }
inline void Destroy(SceneObject& object, float delaySeconds = 0) { Engine::Current().Destroy(object, delaySeconds); }
inline void Destroy(Component& component) { Engine::Current().Destroy(component); }

}  // namespace eng
