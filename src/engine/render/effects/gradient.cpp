/*
 * Keeps colour keys sorted by time and finds a colour by blending the two keys around the asked
 * time.
 */
#include "engine/render/effects/gradient.h"

#include <algorithm>

namespace eng {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Evaluate reads the first and last key unchecked, so the list must never be empty.
  if (keys_.empty()) keys_.push_back({0, colors::kWhite});
  std::ranges::stable_sort(keys_, [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
  if (time <= keys_.front().time) return keys_.front().color;
  if (time >= keys_.back().time) return keys_.back().color;
  // The returns above leave a time strictly between the end keys, so both neighbours exist.
  auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  auto previous = next - 1;
  float span = next->time - previous->time;
  float t = span > 0 ? (time - previous->time) / span : 0;
  return glm::mix(previous->color, next->color, t);
}

}  // namespace eng
