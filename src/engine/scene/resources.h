#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace eng {

/// Data that content makes and code reads: settings assets, sounds, templates, textures.
class DataAsset : public Object {
 public:
  std::string name;
};

/// Everything content has put in the resources, found by name or by type. An entry may be made
/// on first use by a factory, so that reading and checking a file happens only when asked.
class Resources {
 public:
  void Add(std::string name, std::shared_ptr<Object> resource);
  void AddFactory(std::string name, std::function<std::shared_ptr<Object>()> factory);

  /// The first resource of that name that is a T, or null.
  template <typename T>
  std::shared_ptr<T> Load(std::string_view name) {
    for (auto& resource : Named(name)) {
      if (auto typed = std::dynamic_pointer_cast<T>(resource)) return typed;
    }
    return nullptr;
  }
  /// Every resource that is a T, in order of adding.
  template <typename T>
  std::vector<std::shared_ptr<T>> LoadAll() {
    std::vector<std::shared_ptr<T>> found;
    for (auto& resource : All()) {
      if (auto typed = std::dynamic_pointer_cast<T>(resource)) found.push_back(typed);
    }
    return found;
  }
  bool Contains(std::string_view name) const;
  void Clear();

 private:
  std::vector<std::shared_ptr<Object>> Named(std::string_view name);
  std::vector<std::shared_ptr<Object>> All();
  struct Entry {
    std::string name;
    std::shared_ptr<Object> resource;
    std::function<std::shared_ptr<Object>()> factory;
  };
  std::shared_ptr<Object> Resolve(std::size_t index);
  std::vector<Entry> entries_;
};

}  // namespace eng
