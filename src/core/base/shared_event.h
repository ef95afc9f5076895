#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace core {

/// A listener list that any thread may subscribe to or leave: each change swaps in a new list
/// by compare-and-exchange. Raising calls the list as it stood when it was read, in order of
/// subscription, and skips listeners whose owner is gone. Raise on the main thread.
template <typename... Args>
class SharedEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns an id for `Unsubscribe`.
  int Subscribe(Listener listener) { return Add(std::move(listener), nullptr); }
  /// The listener is skipped once `owner` is destroyed.
  int Subscribe(const eng::Object& owner, Listener listener) { return Add(std::move(listener), owner.life()); }

  void Unsubscribe(int id) {
    Update([id](List& list) { std::erase_if(list, [id](const Entry& entry) { return entry.id == id; }); });
  }

  template <typename... Call>
  void Raise(Call&&... args) const {
    auto list = entries_.load();
    if (!list) return;
    for (const auto& entry : *list) {
      if (entry.owner_tracked) {
        auto life = entry.owner.lock();
        if (!life || !life->alive) continue;
      }
      entry.listener(args...);
    }
  }

  std::size_t size() const {
    auto list = entries_.load();
    return list ? list->size() : 0;
  }

 private:
  struct Entry {
    int id;
    Listener listener;
    std::weak_ptr<eng::Life> owner;
    bool owner_tracked;
  };
  using List = std::vector<Entry>;

  int Add(Listener listener, const std::shared_ptr<eng::Life>& owner) {
    int id = nextId_.fetch_add(1) + 1;
    Update([&](List& list) { list.push_back(Entry{id, listener, owner, owner != nullptr}); });
    return id;
  }

  template <typename Change>
  void Update(Change change) {
    auto current = entries_.load();
    while (true) {
      auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      change(*next);
      std::shared_ptr<const List> replacement = std::move(next);
      if (entries_.compare_exchange_weak(current, replacement)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> entries_;
  std::atomic<int> nextId_{0};
};

}  // namespace core
