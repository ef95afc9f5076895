#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

namespace core {

/// One of the loader's registration lists. Services append to it at start-up and the loader
/// reads it once; a list the loader has dropped is gone, and adding to it is an error rather
/// than a silent loss.
template <typename T>
class RegistrationList {
 public:
  void Add(T entry) {
    if (!items_) throw std::logic_error("the start-up loader has already dropped this list");
    items_->push_back(std::move(entry));
  }
  bool IsNone() const { return !items_.has_value(); }
  /// A copy, so that an entry may add to the list while the copy runs.
  std::vector<T> Snapshot() const { return items_ ? *items_ : std::vector<T>{}; }
  std::size_t size() const { return items_ ? items_->size() : 0; }
  void Clear() {
    if (items_) items_->clear();
  }
  void Drop() { items_.reset(); }

 private:
  std::optional<std::vector<T>> items_{std::vector<T>{}};
};

}  // namespace core
