/*
 * Runs an application from boot to shutdown, frame by frame, and takes each component through its
 * handlers. Awaken runs OnCreate and OnEnable, RunStarts runs OnStart from pendingStart_, and only
 * then does AddToLists enter the component in the lists that Dispatch walks. Destroy merely marks
 * and queues; the objects go when DestroyPending runs, in Frame after the late handlers, so a
 * handler can destroy its own object in mid-pass. An exception from a component's handler is
 * logged by RunHandler and does not stop the frame.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace eng {
namespace {
Engine* gEngine = nullptr;
constexpr int kLists = static_cast<int>(HandlerList::Count);
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), scheduler_(time_), random_(config_.seed), scenes_(*this) {
  // Throwing before gEngine is set leaves the running engine registered, as a constructor that
  // throws never runs its own destructor.
  if (gEngine) throw std::logic_error("only one engine may run at a time");
  gEngine = this;
  startClock_ = lastClock_ = ClockNow();
}

Engine::~Engine() {
  // Runs while gEngine is still set, so that quit handlers can call Current().
  Shutdown();
  gEngine = nullptr;
}

Engine& Engine::Current() {
  if (!gEngine) throw std::logic_error("no engine is running");
  return *gEngine;
}

bool Engine::Exists() { return gEngine != nullptr; }

std::chrono::system_clock::time_point Engine::WallNow() const {
  return config_.wallClock ? config_.wallClock() : std::chrono::system_clock::now();
}

double Engine::ClockNow() const { return config_.clock ? config_.clock() : simulatedNow_; }

void Engine::RunHooks(const std::vector<StartHook>& hooks, StartPhase phase) {
  for (auto& hook : hooks) {
    if (hook.phase != phase) continue;
    try {
      hook.run();
    } catch (...) {
      LogException("start hook", std::current_exception());
    }
  }
}

void Engine::Boot(const std::vector<StartHook>& hooks) {
  RunHooks(hooks, StartPhase::SubsystemRegistration);
  RunHooks(hooks, StartPhase::AfterAssembliesLoaded);
  RunHooks(hooks, StartPhase::BeforeSplashScreen);
  RunHooks(hooks, StartPhase::BeforeSceneLoad);
  if (scenes_.buildCount() == 0) throw std::runtime_error("the build list has no scenes");
  scenes_.LoadNow(scenes_.BootSceneName());
  RunHooks(hooks, StartPhase::AfterSceneLoad);
}

void Engine::Frame() {
  if (!config_.clock) simulatedNow_ += config_.simulatedFrameSeconds;
  double now = ClockNow();
  time_.BeginFrame(now - lastClock_, now - startClock_);
  lastClock_ = now;

  for (auto& subsystem : subsystems_) subsystem->BeginFrame();
  scenes_.ProcessPending();
  RunStarts();
  // May run several times in a frame or not at all; each step calls the components first, then the
  // subsystems, then the routines waiting for it.
  while (time_.NextFixedStep()) {
    Dispatch(
        HandlerList::FixedStep, [](Component& c) { c.OnFixedStep(); }, "OnFixedStep");
    for (auto& subsystem : subsystems_) subsystem->FixedStep(Time::kFixedStep);
    scheduler_.RunPhase(ResumePhase::FixedStep);
  }
  time_.EndFixedSteps();
  scheduler_.RunPhase(ResumePhase::Tasks);
  Dispatch(
      HandlerList::Frame, [](Component& c) { c.OnFrame(); }, "OnFrame");
  scheduler_.RunPhase(ResumePhase::Routines);
  Dispatch(
      HandlerList::LateFrame, [](Component& c) { c.OnLateFrame(); }, "OnLateFrame");

  double gameNow = time_.time();
  std::erase_if(delayedDestroy_, [&](DelayedDestroy& delayed) {
    if (!delayed.object) return true;
    // The margin lets an object due at 2.0 go when rounding has left the clock at 1.9999999999.
    if (delayed.at > gameNow + 1e-9) return false;
    Destroy(*delayed.object);
    return true;
  });
  DestroyPending();

  for (auto& subsystem : subsystems_) subsystem->Draw();
  scheduler_.RunPhase(ResumePhase::EndOfFrame);
  for (auto& subsystem : subsystems_) subsystem->EndFrame();
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) Frame();
}

void Engine::RunFor(double seconds) {
  // One second at 0.02 s a frame gives 50 frames; rounding keeps a quotient such as 49.9999 from
  // losing one.
  RunFrames(static_cast<int>(std::lround(seconds / config_.simulatedFrameSeconds)));
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  Dispatch(
      HandlerList::Pause, [paused](Component& c) { c.OnPause(paused); }, "OnPause");
  pausing.Raise(paused);
  for (auto& subsystem : subsystems_) subsystem->Pause(paused);
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before the handlers run, so a call from OnQuit, or the destructor's after an explicit
  // Shutdown, does nothing.
  shutDown_ = true;
  Dispatch(
      HandlerList::Quit, [](Component& c) { c.OnQuit(); }, "OnQuit");
  quitting.Raise();
  for (auto& subsystem : subsystems_) subsystem->Quit();
  scenes_.UnloadAll();
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
  Scene* scene = parent ? &parent->object().scene() : scenes_.active();
  if (!scene) scene = &scenes_.persistent();  // before the boot scene, objects wait in the kept scene
  SceneObject& object = scene->Adopt(std::make_unique<SceneObject>(*this, *scene, std::move(name)));
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

SceneObject& Engine::Instantiate(const Template& source, Transform* parent) { return Build(source, parent, nullptr); }

SceneObject& Engine::Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                                 Transform* parent) {
  std::function<void(SceneObject&)> place = [&](SceneObject& made) {
    made.transform().SetPositionAndRotation(position, rotation);
  };
  return Build(source, parent, place);
}

SceneObject& Engine::Build(const Template& source, Transform* parent, const std::function<void(SceneObject&)>& place) {
  // Components awakened from here on wait in pendingAwake_, so none of their handlers sees a
  // half-built tree. Each BeginBuild needs its EndBuild, on the throwing path too, or the depth
  // would never return to zero and no component would awaken again.
  BeginBuild();
  SceneObject* made = nullptr;
  try {
    made = &CreateObject(source.name(), parent);
    made->origin_ = &source;
    source.Build(*made);
    if (place) place(*made);  // placed before any handler of the new tree runs
  } catch (...) {
    EndBuild();
    throw;
  }
  EndBuild();
  return *made;
}

void Engine::EndBuild() {
  // Nested builds only lower the depth; the outermost one awakens the components of them all.
  if (--buildDepth_ > 0) return;
  auto pending = std::exchange(pendingAwake_, {});
  for (auto& component : pending) {
    if (component) Awaken(*component);
  }
}

void Engine::Awaken(Component& component) {
  if (component.destroying_) return;
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(component);
    return;
  }
  if (!component.object().activeInHierarchy()) return;
  if (!component.created_) {
    component.created_ = true;
    RunHandler(component, "OnCreate", [&] { component.OnCreate(); });
  }
  // Everything is tested again because OnCreate may have disabled, destroyed or deactivated the
  // component.
  if (component.enabled_ && !component.live_ && !component.destroying_ && component.object().activeInHierarchy()) {
    EnableLive(component);
  }
}

void Engine::EnableLive(Component& component) {
  component.live_ = true;
  RunHandler(component, "OnEnable", [&] { component.OnEnable(); });
  if (!component.live_) return;  // it turned itself off again
  // OnStart runs once in a lifetime: a component enabled again goes straight back to the lists, a
  // new one waits for RunStarts.
  if (component.started_) {
    AddToLists(component);
  } else {
    pendingStart_.emplace_back(component);
  }
}

void Engine::DisableLive(Component& component) {
  if (!component.live_) return;
  component.live_ = false;
  for (int list = 0; list < kLists; ++list) {
    int& index = component.listIndex_[list];
    if (index < 0) continue;
    // A hole instead of an erase keeps the positions of the other entries, and so their listIndex_
    // and any pass in progress, valid; Compact closes it later.
    lists_[list][index] = nullptr;
    listHoles_[list] = true;
    index = -1;
  }
  RunHandler(component, "OnDisable", [&] { component.OnDisable(); });
}

void Engine::RunHandler(Component& component, const char* name, const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    LogException(fmt::format("{}.{} on '{}'", component.typeName(), name, component.object().name()),
                 std::current_exception());
  }
}

void Engine::RunStarts() {
  // OnStart may enable further components, so this goes on until a round adds none.
  while (!pendingStart_.empty()) {
    auto pending = std::exchange(pendingStart_, {});
    for (auto& ref : pending) {
      Component* component = ref.Get();
      // Switching off and on before the start queues a component twice; started_ makes the second
      // entry do nothing.
      if (!component || !component->live_ || component->started_) continue;
      component->started_ = true;
      RunHandler(*component, "OnStart", [&] { component->OnStart(); });
      if (component->live_) AddToLists(*component);
    }
  }
}

void Engine::AddToLists(Component& component) {
  for (int list = 0; list < kLists; ++list) {
    // Bit n of the mask stands for list n: a mask of 5 puts the component in lists 0 and 2. An
    // index of 0 or more means it is already in.
    if (!(component.handlerMask_ & (1u << list)) || component.listIndex_[list] >= 0) continue;
    component.listIndex_[list] = static_cast<int>(lists_[list].size());
    lists_[list].push_back(&component);
  }
}

void Engine::Dispatch(HandlerList which, const std::function<void(Component&)>& call, const char* name) {
  // Components enabled since the last pass start now and take part in this one.
  RunStarts();
  int list = static_cast<int>(which);
  // Entries added meanwhile wait for the next pass; removed ones leave a hole that is skipped.
  std::size_t count = lists_[list].size();
  // Counts nested passes: a handler that sets off the same dispatch must not have the list
  // compacted under the outer loop, which still walks it by index.
  ++dispatching_[list];
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = lists_[list][i];
    if (!component) continue;
    RunHandler(*component, name, [&] { call(*component); });
  }
  --dispatching_[list];
  Compact(which);
}

void Engine::Compact(HandlerList which) {
  int list = static_cast<int>(which);
  if (!listHoles_[list] || dispatching_[list] > 0) return;
  auto& entries = lists_[list];
  std::erase(entries, nullptr);
  // When [A, hole, B] becomes [A, B], B's index must drop from 2 to 1, or DisableLive would clear
  // the wrong entry.
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i]->listIndex_[list] = static_cast<int>(i);
  listHoles_[list] = false;
}

void Engine::Destroy(SceneObject& object, float delaySeconds) {
  if (object.destroying_) return;
  if (delaySeconds > 0) {
    // The mark destroying_ stays false while the delay runs, so the object can still be destroyed
    // sooner.
    delayedDestroy_.push_back({Ref<SceneObject>(object), time_.time() + delaySeconds});
    return;
  }
  object.destroying_ = true;
  pendingDestroy_.emplace_back(object);
}

void Engine::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  pendingDestroy_.emplace_back(component);
}

void Engine::DestroyPending() {
  // OnDestroy may destroy more; those go in the same call, not in the next frame.
  while (!pendingDestroy_.empty()) {
    auto pending = std::exchange(pendingDestroy_, {});
    for (auto& ref : pending) {
      Object* target = ref.Get();
      if (!target) continue;
      if (auto* object = dynamic_cast<SceneObject*>(target)) {
        DestroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*component);
      }
    }
  }
}

void Engine::DestroyComponentNow(Component& component) {
  component.StopAllRoutines();
  DisableLive(component);
  if (component.created_) RunHandler(component, "OnDestroy", [&] { component.OnDestroy(); });
  auto& components = component.object().components_;
  auto it = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
  if (it != components.end()) {
    auto owned = std::move(*it);  // freed after leaving the list
    components.erase(it);
  }
}

// Takes a whole subtree down in stages: every component is disabled, then the OnDestroy handlers
// run, then memory is freed. The OnDestroy handlers thus find the tree's objects still in place,
// though switched off.
void Engine::DestroyNow(SceneObject& root) {
  std::vector<SceneObject*> subtree{&root};
  // The list grows while it is walked, giving parents before children; the loops that free go
  // backwards, so children go first.
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->object());
  }
  std::vector<Ref<SceneObject>> refs(subtree.begin(), subtree.end());
  for (auto& object : refs) {
    object->destroying_ = true;
    for (auto& component : object->components_) {
      component->StopAllRoutines();
      DisableLive(*component);
    }
  }
  for (auto& object : refs) {
    // Walked by index, with the size read anew each time, as OnDestroy may add components.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      component.destroying_ = true;
      if (component.created_) RunHandler(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
  }
  root.transform().Detach();
  root.transform().parent_ = nullptr;
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    while (!(*it)->components_.empty()) (*it)->components_.pop_back();
  }
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    SceneObject& object = **it;
    // The children were released in earlier rounds, so these pointers must not be followed any
    // more.
    object.transform().children_.clear();
    auto owned = object.scene().Release(object);
  }
}

// The visitor returns true to end the search. Scenes in the list come first, the persistent one
// last.
void Engine::ForEachLiveComponent(const std::function<bool(Component&)>& visit) const {
  auto visitScene = [&](const Scene& scene) {
    for (auto& object : scene.objects_) {
      if (object->destroying_ || !object->activeInHierarchy()) continue;
      for (auto& component : object->components_) {
        if (component->live_ && visit(*component)) return true;
      }
    }
    return false;
  };
  for (std::size_t i = 0; i < scenes_.count(); ++i) {
    if (visitScene(scenes_.At(i))) return;
  }
  visitScene(const_cast<Scenes&>(scenes_).persistent());
}

std::size_t Engine::liveObjectCount() const {
  std::size_t count = const_cast<Scenes&>(scenes_).persistent().objectCount();
  for (std::size_t i = 0; i < scenes_.count(); ++i) count += scenes_.At(i).objectCount();
  return count;
}

std::size_t Engine::componentCount(HandlerList list) const {
  auto& entries = lists_[static_cast<int>(list)];
  // Holes are left out, and components still waiting for OnStart are not in the lists yet.
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](auto* c) { return c != nullptr; }));
}

}  // namespace eng
