/*
 * Switches a component on and off, starts and stops its routines, and finds its type name. Most of
 * this goes through object_ to the engine, so the component must already be attached to an object.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/engine.h"

namespace eng {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the engine is called, so that activeAndEnabled already gives the new answer during
  // that call.
  enabled_ = enabled;
  if (enabled) {
    engine().Awaken(*this);
  } else {
    engine().DisableLive(*this);
  }
}

bool Component::activeAndEnabled() const { return enabled_ && !destroying_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine) return {};
  if (!object_->activeInHierarchy() || destroying_) {
    Log::Error("{} on '{}': a routine cannot start while the object is inactive", typeName(), object_->name());
    return {};
  }
  auto state = routine.Release(life());
  std::erase_if(routines_, [](auto& weak) { return weak.expired() || weak.lock()->ended; });
  // Listed before its first run, so a routine that calls StopAllRoutines on this component is
  // itself found.
  routines_.push_back(state);
  engine().scheduler().Resume(state);
  return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (auto state = handle.state()) engine().scheduler().Stop(state);
}

void Component::StopAllRoutines() {
  // Taking the list first keeps the loop valid if stopping a routine changes routines_.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& weak : routines) {
    if (auto state = weak.lock()) engine().scheduler().Stop(state);
  }
}

std::string Component::typeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name;
}

}  // namespace eng
