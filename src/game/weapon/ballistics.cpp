#include "game/weapon/ballistics.h"

#include <cmath>

namespace game {

float LaunchSpeed(float distance, float height, float angleRadians, float gravity, float step) {
  // With vx = v cos a and vy = v sin a + g step / 2, the arc reaches (distance, height) when
  // a v^2 + b v + c = 0 for the terms below; a < 0 and c >= 0 give one root that is not negative.
  float cosine = std::cos(angleRadians);
  float sine = std::sin(angleRadians);
  float a = height * cosine * cosine - distance * sine * cosine;
  if (a >= 0) return 0;
  float b = -0.5f * gravity * step * distance * cosine;
  float c = -0.5f * gravity * distance * distance;
  float root = (-b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
  return root > 0 ? root : 0;
}

}  // namespace game
