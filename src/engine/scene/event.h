#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace eng {

/// A subscription. `Disconnect` ends it; so does the owner's death when one was given.
/// Copies share one subscription. `ScopedConnection` ends it when it goes out of scope.
class Connection {
 public:
  Connection() = default;
  explicit Connection(const std::shared_ptr<bool>& active) : active_(active) {}
  void Disconnect() {
    if (auto active = active_.lock()) *active = false;
    active_.reset();
  }
  bool connected() const {
    auto active = active_.lock();
    return active && *active;
  }

 private:
  std::weak_ptr<bool> active_;
};

class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
  ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      connection_.Disconnect();
      connection_ = std::exchange(other.connection_, {});
    }
    return *this;
  }
  ScopedConnection& operator=(Connection connection) {
    connection_.Disconnect();
    connection_ = std::move(connection);
    return *this;
  }
  ~ScopedConnection() { connection_.Disconnect(); }
  void Disconnect() { connection_.Disconnect(); }
  bool connected() const { return connection_.connected(); }

 private:
  Connection connection_;
};

/// A list of listeners called in order of subscription. Raising calls a snapshot of the list,
/// so a listener may subscribe, unsubscribe or raise again; listeners removed or whose owner
/// died meanwhile are skipped. Main thread only.
template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Connection Subscribe(Listener listener) { return Add(std::move(listener), nullptr); }
  /// The listener is dropped once `owner` is destroyed.
  Connection Subscribe(const Object& owner, Listener listener) { return Add(std::move(listener), owner.life()); }

  template <typename... Call>
  void Raise(Call&&... args) const {
    if (!entries_) return;
    auto snapshot = entries_;  // later changes copy the list and leave this one alone
    for (const auto& entry : *snapshot) {
      if (!*entry.active || (entry.owner_tracked && !Alive(entry.owner))) continue;
      entry.listener(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  /// Listeners still connected, with owners alive.
  std::size_t size() const {
    if (!entries_) return 0;
    std::size_t count = 0;
    for (const auto& entry : *entries_) count += *entry.active && (!entry.owner_tracked || Alive(entry.owner));
    return count;
  }
  bool empty() const { return size() == 0; }
  void Clear() {
    if (!entries_) return;
    for (const auto& entry : *entries_) *entry.active = false;
    entries_.reset();
  }

 private:
  struct Entry {
    Listener listener;
    std::shared_ptr<bool> active;
    std::weak_ptr<Life> owner;
    bool owner_tracked = false;
  };
  static bool Alive(const std::weak_ptr<Life>& owner) {
    auto life = owner.lock();
    return life && life->alive;
  }

  static bool Live(const Entry& entry) { return *entry.active && (!entry.owner_tracked || Alive(entry.owner)); }

  // A raise under way holds the list, so a new listener then goes into a copy without the
  // listeners gone; otherwise the list grows in place and is swept when it has doubled, so that
  // n subscriptions cost n steps rather than n².
  Connection Add(Listener listener, const std::shared_ptr<Life>& owner) {
    if (!entries_ || entries_.use_count() > 1) {
      auto next = std::make_shared<std::vector<Entry>>();
      if (entries_) std::copy_if(entries_->begin(), entries_->end(), std::back_inserter(*next), Live);
      entries_ = std::move(next);
      sweepAt_ = std::max(kFirstSweep, entries_->size() * 2);
    } else if (entries_->size() >= sweepAt_) {
      std::erase_if(*entries_, [](const Entry& entry) { return !Live(entry); });
      sweepAt_ = std::max(kFirstSweep, entries_->size() * 2);
    }
    auto active = std::make_shared<bool>(true);
    entries_->push_back(Entry{std::move(listener), active, owner, owner != nullptr});
    return Connection(active);
  }

  static constexpr std::size_t kFirstSweep = 16;
  std::shared_ptr<std::vector<Entry>> entries_;
  std::size_t sweepAt_ = kFirstSweep;
};

}  // namespace eng
