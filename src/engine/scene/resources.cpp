#include "engine/scene/resources.h"

namespace eng {

void Resources::Add(std::string name, std::shared_ptr<Object> resource) {
  entries_.push_back({std::move(name), std::move(resource), nullptr});
}

void Resources::AddFactory(std::string name, std::function<std::shared_ptr<Object>()> factory) {
  entries_.push_back({std::move(name), nullptr, std::move(factory)});
}

std::shared_ptr<Object> Resources::Resolve(std::size_t index) {
  if (!entries_[index].resource && entries_[index].factory) {
    auto factory = entries_[index].factory;  // it may add entries, so copy it out first
    auto made = factory();                   // one that throws is tried again next time
    entries_[index].resource = made;
    if (made) entries_[index].factory = nullptr;
  }
  return entries_[index].resource;
}

std::vector<std::shared_ptr<Object>> Resources::Named(std::string_view name) {
  std::vector<std::shared_ptr<Object>> found;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name != name) continue;
    if (auto resource = Resolve(i)) found.push_back(resource);
  }
  return found;
}

std::vector<std::shared_ptr<Object>> Resources::All() {
  std::vector<std::shared_ptr<Object>> found;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (auto resource = Resolve(i)) found.push_back(resource);
  }
  return found;
}

bool Resources::Contains(std::string_view name) const {
  for (auto& entry : entries_) {
    if (entry.name == name) return true;
  }
  return false;
}

void Resources::Clear() { entries_.clear(); }

}  // namespace eng
