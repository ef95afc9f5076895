#pragma once

#include <string>

#include "engine/scene/event.h"

namespace core {

/// A one-argument event that content wires or code listens to. Listeners wired by content
/// (`AddPersistentListener`) run first and stay for the event's life; listeners added at run
/// time run after them, in order, and `RemoveAllListeners` removes only those;
/// `RemoveEveryListener` removes both kinds. One that throws ends the raise and reaches the caller.
template <typename T>
class QuibEventHandle {
 public:
  eng::Connection AddListener(std::function<void(T)> listener) { return event_.Subscribe(std::move(listener)); }
  eng::Connection AddListener(const eng::Object& owner, std::function<void(T)> listener) {
    return event_.Subscribe(owner, std::move(listener));
  }
  /// A listener as content wires it: not removed by `RemoveAllListeners`.
  eng::Connection AddPersistentListener(std::function<void(T)> listener) {
    return persistent_.Subscribe(std::move(listener));
  }
  eng::Connection AddPersistentListener(const eng::Object& owner, std::function<void(T)> listener) {
    return persistent_.Subscribe(owner, std::move(listener));
  }
  /// Removes the run-time listeners; those wired by content stay.
  void RemoveAllListeners() { event_.Clear(); }
  /// Removes the listeners wired by content too.
  void RemoveEveryListener() {
    persistent_.Clear();
    event_.Clear();
  }
  void Invoke(T value) const {
    persistent_.Raise(value);
    event_.Raise(value);
  }
  /// Run-time listeners only.
  std::size_t listenerCount() const { return event_.size(); }
  std::size_t persistentListenerCount() const { return persistent_.size(); }

 private:
  eng::Event<T> persistent_;
  eng::Event<T> event_;
};

using QuibEventHandleString = QuibEventHandle<const std::string&>;
using QuibEventHandleBool = QuibEventHandle<bool>;
using QuibEventHandleFloat = QuibEventHandle<float>;

}  // namespace core
