/*
 * Builds and reads rotations, moves values toward targets and composes transform matrices. Angles
 * are taken and returned in degrees and become radians only for the trigonometry. Euler and
 * EulerAngles must keep the same axis order to stay inverses.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Quat Euler(float x, float y, float z) {
  Quat qx = glm::angleAxis(x * kDegToRad, kRight);
  Quat qy = glm::angleAxis(y * kDegToRad, kUp);
  Quat qz = glm::angleAxis(z * kDegToRad, kForward);
  return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& q) {
  // Inverse of y * x * z: read the rotated axes.
  Mat4 m = glm::mat4_cast(q);
  // The third column of y * x * z is (sin y cos x, -sin x, cos y cos x), so this entry yields x.
  // Rounding can push it just past 1, where asin would give NaN.
  float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y = 0;
  float z = 0;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same line and cannot be told apart, so z
    // stays 0 and y takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  auto wrap = [](float radians) {
    // -90 becomes 270; an angle a hair below zero would land just under 360 and is returned as 0
    // instead.
    float degrees = std::fmod(radians * kRadToDeg + 360.0f, 360.0f);
    return degrees >= 359.9999f ? 0.0f : degrees;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  float length = glm::length(forward);
  if (length < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 f = forward / length;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, -1), f);  // looking straight up or down
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);
  return glm::normalize(glm::quat_cast(basis));
}

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis)); }

Quat Lerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation, so flipping b on a negative dot product blends along the
  // shorter way.
  Quat target = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(Quat(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
                             a.z + (target.z - a.z) * t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  Vec3 delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDelta || distance == 0) return target;
  return current + delta / distance * maxDelta;
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1);
  return m;
}

}  // namespace eng
