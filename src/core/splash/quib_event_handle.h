#pragma once

#include <string>

#include "engine/scene/event.h"

namespace core {

/// A one-argument event that content wires or code listens to. Raising calls the listeners in
/// order; one that throws ends the raise and reaches the caller.
template <typename T>
class QuibEventHandle {
 public:
  eng::Connection AddListener(std::function<void(T)> listener) { return event_.Subscribe(std::move(listener)); }
  eng::Connection AddListener(const eng::Object& owner, std::function<void(T)> listener) {
    return event_.Subscribe(owner, std::move(listener));
  }
  void RemoveAllListeners() { event_.Clear(); }
  void Invoke(T value) const { event_.Raise(value); }
  std::size_t listenerCount() const { return event_.size(); }

 private:
  eng::Event<T> event_;
};

using QuibEventHandleString = QuibEventHandle<const std::string&>;
using QuibEventHandleBool = QuibEventHandle<bool>;
using QuibEventHandleFloat = QuibEventHandle<float>;

}  // namespace core
