#pragma once

#include <map>

namespace core {

/// A dictionary keyed by two keys. Reading a first key that is absent adds it with an empty
/// inner dictionary, so a read never fails.
template <typename T1, typename T2, typename T3>
class HxMultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
 public:
  bool ContainsKey(const T1& key1, const T2& key2) const {
    auto outer = this->find(key1);
    return outer != this->end() && outer->second.contains(key2);
  }
};

}  // namespace core
