#pragma once

#include <vector>

namespace eng {

/// A curve of keys with tangents, evaluated by cubic Hermite interpolation between keys and held
/// flat before the first and after the last.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    float inTangent = 0;
    float outTangent = 0;
  };
  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  /// A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  static Curve Constant(float value) { return Curve({{0, value}}); }

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace eng
