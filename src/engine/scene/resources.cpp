/*
 * Makes a listed entry's object the first time a look-up passes its index here, keeps it for later
 * ones, and lets a failure either reach the caller or become a logged null.
 */
#include "engine/scene/resources.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace eng {

void Resources::Add(std::string name, std::shared_ptr<Object> resource) {
  entries_.push_back({std::move(name), std::move(resource), nullptr, nullptr});
}

std::shared_ptr<Object> Resources::Resolve(std::size_t index) {
  if (!entries_[index].resource && entries_[index].factory) {
    auto factory = entries_[index].factory;  // it may add entries, so copy it out first
    auto made = factory();                   // one that throws is tried again next time
    // Indexed afresh, because entries added by the factory may have moved the vector's storage; a
    // null result keeps the factory for another try.
    entries_[index].resource = made;
    if (made) entries_[index].factory = nullptr;
  }
  return entries_[index].resource;
}

std::shared_ptr<Object> Resources::ResolveOrSkip(std::size_t index) {
  try {
    return Resolve(index);
  } catch (...) {
    LogException(fmt::format("resource '{}' could not be made and is left out", entries_[index].name),
                 std::current_exception());
    return nullptr;
  }
}

bool Resources::Contains(std::string_view name) const {
  for (auto& entry : entries_) {
    if (entry.name == name) return true;
  }
  return false;
}

void Resources::Clear() { entries_.clear(); }

}  // namespace eng
