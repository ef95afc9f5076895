#pragma once

#include <functional>
#include <stdexcept>

namespace core {

/// Dictionary and sequence helpers.
class HxCollectHelper {
 public:
  /// Adds every pair; a key already present throws `std::invalid_argument`, leaving the pairs
  /// before it added.
  template <typename Map>
  static void AddRange(Map& dic, const Map& dicToAdd) {
    for (const auto& [key, value] : dicToAdd) {
      if (!dic.emplace(key, value).second)
        throw std::invalid_argument("an item with the same key has already been added");
    }
  }
  template <typename Map>
  static void AddRangeNewOnly(Map& dic, const Map& dicToAdd) {
    for (const auto& [key, value] : dicToAdd) dic.emplace(key, value);
  }
  template <typename Map>
  static void AddRangeOverride(Map& dic, const Map& dicToAdd) {
    for (const auto& [key, value] : dicToAdd) dic[key] = value;
  }
  /// True as soon as one of the keys is present.
  template <typename Map, typename Keys>
  static bool ContainsKeys(const Map& dic, const Keys& keys) {
    for (const auto& key : keys) {
      if (dic.contains(key)) return true;
    }
    return false;
  }
  template <typename Sequence, typename Action>
  static void ForEach(Sequence& sequence, Action action) {
    for (auto& item : sequence) action(item);
  }
  /// Stops at the first element for which the predicate answers true.
  template <typename Sequence, typename Predicate>
  static void ForEachOrBreak(Sequence& sequence, Predicate predicate) {
    for (auto& item : sequence) {
      if (predicate(item)) return;
    }
  }
};

}  // namespace core
