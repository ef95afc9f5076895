#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/ref.h"

namespace eng {

class Engine;
class SceneObject;
class Transform;
struct Contact;

/// The handler lists a component can be on; a component is only on those it overrides.
enum class HandlerList { FixedStep, Frame, LateFrame, Pause, Quit, Count };

/// Behaviour attached to a scene object. The engine calls the handlers below; each says when.
/// Override them as public members: the engine reads which ones a type overrides when it is
/// added, and one with no frame handler costs nothing a frame.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  /// Once, when the object is first active, right after the whole template or scene is built.
  virtual void OnCreate() {}
  /// Each time it becomes enabled and active, right after `OnCreate` the first time.
  virtual void OnEnable() {}
  /// Once, before its first fixed-step or frame handler, and only while enabled.
  virtual void OnStart() {}
  /// Every fixed step of 0.02 s of game time, before the physics step.
  virtual void OnFixedStep() {}
  /// After a physics step, once for each new touch between a body of this object and another.
  virtual void OnContact(const Contact& contact) { (void)contact; }
  /// Every frame, after the fixed steps and task continuations.
  virtual void OnFrame() {}
  /// Every frame, after the frame handlers and routines.
  virtual void OnLateFrame() {}
  /// When the application is sent to the background (true) or comes back (false).
  virtual void OnPause(bool paused) { (void)paused; }
  /// When the application quits, before anything is destroyed.
  virtual void OnQuit() {}
  /// When it stops being enabled and active, and before `OnDestroy`.
  virtual void OnDisable() {}
  /// At the end of the frame in which it or its object was destroyed.
  virtual void OnDestroy() {}

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool activeAndEnabled() const;
  bool destroying() const { return destroying_; }
  template <typename T>
  T* GetComponent() const;

  /// Runs the routine up to its first wait; it then belongs to this component's object.
  /// An inactive object cannot start routines: that is logged and nothing runs.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  /// The type's name, for log lines.
  std::string typeName() const;

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* object_ = nullptr;
  unsigned handlerMask_ = 0;
  std::array<int, static_cast<int>(HandlerList::Count)> listIndex_{-1, -1, -1, -1, -1};
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // enabled, active and created: on its handler lists
  bool destroying_ = false;
  std::vector<std::weak_ptr<CoroutineState>> routines_;
};

namespace detail {
template <typename T>
constexpr unsigned HandlerMaskOf() {
  unsigned mask = 0;
  auto bit = [](HandlerList list) { return 1u << static_cast<unsigned>(list); };
  if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>) mask |= bit(HandlerList::FixedStep);
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= bit(HandlerList::Frame);
  if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) mask |= bit(HandlerList::LateFrame);
  if constexpr (!std::is_same_v<decltype(&T::OnPause), void (Component::*)(bool)>) mask |= bit(HandlerList::Pause);
  if constexpr (!std::is_same_v<decltype(&T::OnQuit), void (Component::*)()>) mask |= bit(HandlerList::Quit);
  return mask;
}
}  // namespace detail

}  // namespace eng
