#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

/// State that code keeps for one run of the engine: one object of each type, made on first
/// use and destroyed with the engine, so that a process booting the application again starts
/// afresh. Reaching it is safe from any thread; what the object does inside is its own affair.
class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;
  ~RunState() { Clear(); }

  template <typename T>
  T& Get() {
    std::lock_guard lock(mutex_);
    auto& slot = slots_[typeid(T)];
    if (!slot) {
      slot = std::shared_ptr<void>(new T(), [](void* state) { delete static_cast<T*>(state); });
      order_.push_back(slot);
    }
    return *static_cast<T*>(slot.get());
  }

  /// Destroys the objects, newest first, since later ones may refer to earlier ones.
  void Clear() {
    std::unique_lock lock(mutex_);
    auto order = std::move(order_);
    slots_.clear();
    lock.unlock();
    while (!order.empty()) order.pop_back();
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
  std::vector<std::shared_ptr<void>> order_;
};

}  // namespace eng
