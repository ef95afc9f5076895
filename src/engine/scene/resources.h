#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

namespace eng {

/// Data that content makes and code reads: settings assets, sounds, templates, textures.
class DataAsset : public Object {
 public:
  std::string name;
};

/// Everything content has put in the resources, found by name or by type. An entry may be made
/// on first use by a factory, so that reading and checking a file happens only when asked: a
/// look-up makes only the entries of the type it asks for, so one damaged file stops only the
/// service that reads it.
class Resources {
 public:
  void Add(std::string name, std::shared_ptr<Object> resource);
  /// `factory` is called on the first look-up of the type that it returns a pointer to (or of a
  /// base of it), so it should return the type it makes, not a base.
  template <typename Factory>
  void AddFactory(std::string name, Factory factory) {
    using Made = typename std::invoke_result_t<Factory&>::element_type;
    static_assert(std::is_base_of_v<Object, Made>, "a factory makes an engine object");
    entries_.push_back({std::move(name), nullptr, std::move(factory), &ThrowKind<Made>});
  }

  /// The first resource of that name that is a T, or null. A factory that fails throws to the caller.
  template <typename T>
  std::shared_ptr<T> Load(std::string_view name) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].name != name || !Holds<T>(entries_[i])) continue;
      if (auto typed = std::dynamic_pointer_cast<T>(Resolve(i))) return typed;
    }
    return nullptr;
  }
  /// Every resource that is a T, in order of adding. One whose factory fails is named in an
  /// error line and left out, and tried again on the next look-up.
  template <typename T>
  std::vector<std::shared_ptr<T>> LoadAll() {
    std::vector<std::shared_ptr<T>> found;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!Holds<T>(entries_[i])) continue;
      if (auto typed = std::dynamic_pointer_cast<T>(ResolveOrSkip(i))) found.push_back(typed);
    }
    return found;
  }
  bool Contains(std::string_view name) const;
  void Clear();

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<Object> resource;
    std::function<std::shared_ptr<Object>()> factory;
    void (*throwKind)() = nullptr;  // throws a null pointer of the type the factory makes
  };

  // A handler for T* catches a pointer to any class derived from T, which tells whether an
  // unmade entry will be a T without making it.
  template <typename Made>
  [[noreturn]] static void ThrowKind() {
    throw static_cast<Made*>(nullptr);
  }
  template <typename T>
  static bool Holds(const Entry& entry) {
    if (entry.resource) return dynamic_cast<T*>(entry.resource.get()) != nullptr;
    if (!entry.factory) return false;
    try {
      entry.throwKind();
    } catch (T*) {
      return true;
    } catch (...) {
    }
    return false;
  }

  std::shared_ptr<Object> Resolve(std::size_t index);
  std::shared_ptr<Object> ResolveOrSkip(std::size_t index);
  std::vector<Entry> entries_;
};

}  // namespace eng
