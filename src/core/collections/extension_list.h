#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"

namespace core {

/// List, array and dictionary helpers. Every one but `KeyByValue` needs a non-empty list and
/// throws `std::out_of_range` on an empty one.
class ExtensionList {
 public:
  /// A uniformly random element, drawn with the engine's random source.
  template <typename List>
  static auto& GetRandomItem(List& list) {
    int index = eng::engine().random().Range(0, static_cast<int>(std::size(list)));
    return At(list, static_cast<std::size_t>(index));
  }

  template <typename T>
  static T Dequeue(std::vector<T>& list) {
    T first = At(list, 0);
    list.erase(list.begin());
    return first;
  }

  template <typename List>
  static auto& Peek(List& list) {
    return At(list, 0);
  }

  template <typename List>
  static auto& Last(List& list) {
    return At(list, std::size(list) - 1);
  }

  /// Gives the last element and removes the first element equal to it, which is the last
  /// one itself only when the list holds no earlier copy.
  template <typename T>
  static T Trim(std::vector<T>& list) {
    T last = Last(list);
    list.erase(std::find(list.begin(), list.end(), last));
    return last;
  }

  /// The key of the first pair holding the value, or the key type's default.
  template <typename Map, typename Value>
  static typename Map::key_type KeyByValue(const Map& map, const Value& value) {
    for (const auto& [key, held] : map) {
      if (held == value) return key;
    }
    return typename Map::key_type{};
  }

 private:
  template <typename List>
  static auto& At(List& list, std::size_t index) {
    if (index >= std::size(list)) throw std::out_of_range("the list has no element at that index");
    return list[index];
  }
};

}  // namespace core
