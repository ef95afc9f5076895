#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace core {

/// A dictionary that is stored as two parallel lists, keys and values, for data formats
/// that know lists but not dictionaries.
template <typename TKey, typename TValue>
class HxSerializedDictionary : public std::map<TKey, TValue> {
 public:
  /// Before storing: the lists take the pairs in the dictionary's order.
  void OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : *this) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }
  /// After loading: the pairs come from the lists; a repeated key keeps its last value and
  /// surplus entries of the longer list are ignored.
  void OnAfterDeserialize() {
    this->clear();
    std::size_t count = std::min(keyData.size(), valueData.size());
    for (std::size_t i = 0; i < count; ++i) (*this)[keyData[i]] = valueData[i];
  }

  std::vector<TKey> keyData;
  std::vector<TValue> valueData;

 protected:
  HxSerializedDictionary() = default;
};

}  // namespace core
