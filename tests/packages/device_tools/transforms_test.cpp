/*
 * Checks two motion components by simulating seconds of frames at a fixed step and comparing
 * angles and positions with the turn expected by then. Each test stores its scene set-up in
 * arrange. Run starts the engine, calls arrange and then advances time, so the objects exist only
 * after Run and are read through pointers the set-up filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "device_tools_fixture.h"
#include "packages/device_tools/transforms/quib_move_by_orbit.h"
#include "packages/device_tools/transforms/quib_transform_rotate.h"

namespace devtools_test {
namespace {

/// The angle in degrees between two directions.
float Degrees(const eng::Vec3& a, const eng::Vec3& b) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, hence
  // the clamp. The result lies in 0 to 180 and does not tell which way a turn went.
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) * eng::kRadToDeg;
}

class Transforms : public DeviceTest {
 protected:
  // arrange must be set before this call, since calling an empty std::function throws. It runs
  // after Start because it creates objects through engine.
  void Run(double frameSeconds, double seconds) {
    Start({.simulatedFrameSeconds = frameSeconds});
    arrange();
    engine->RunFor(seconds);
  }
  std::function<void()> arrange;
};

TEST_F(Transforms, AnOrbitCirclesItsTargetInThirtySixSecondsFacingIt) {
  eng::SceneObject* satellite = nullptr;
  eng::SceneObject* target = nullptr;
  arrange = [&] {
    target = &engine->CreateObject("Target");
    target->transform().SetPosition({3, 1, 2});
    satellite = &engine->CreateObject("Satellite");
    satellite->transform().SetPosition({3, 1, -8});
    satellite->AddComponent<pkg::QuibMoveByOrbit>().target = *target;
  };
  Run(1.0 / 60, 9);
  const eng::Vec3 centre = target->transform().position();
  const eng::Vec3 offset = satellite->transform().position() - centre;
  EXPECT_NEAR(Degrees(offset, {0, 0, -1}), 90, 0.5f) << "a quarter of the circle in nine seconds";
  EXPECT_NEAR(glm::length(offset), 10, 1e-3f);
  EXPECT_NEAR(offset.y, 0, 1e-4f) << "the circle is horizontal";
  EXPECT_LT(Degrees(satellite->transform().forward(), -offset), 0.01f) << "still looking at the target";

  // 9 + 27 seconds make the full 36. On a radius of 10 the slack of 0.1 is about 0.57 degrees, a
  // little over three frames at 10 degrees a second.
  engine->RunFor(27);
  EXPECT_LT(glm::length(satellite->transform().position() - eng::Vec3(3, 1, -8)), 0.1f) << "round in 36 seconds";
}

TEST_F(Transforms, AnOrbitWithoutATargetStaysPut) {
  eng::SceneObject* satellite = nullptr;
  arrange = [&] {
    satellite = &engine->CreateObject("Satellite");
    satellite->transform().SetPosition({1, 2, 3});
    satellite->AddComponent<pkg::QuibMoveByOrbit>();
  };
  Run(1.0 / 60, 1);
  EXPECT_EQ(satellite->transform().position(), eng::Vec3(1, 2, 3));
  EXPECT_TRUE(errors.empty());
}

TEST_F(Transforms, RotationSpeedIsTheSameAtAnyFrameRate) {
  for (double frameSeconds : {1.0 / 30, 1.0 / 60}) {
    SCOPED_TRACE(frameSeconds);
    eng::SceneObject* spinner = nullptr;
    arrange = [&] {
      spinner = &engine->CreateObject("Spinner");
      spinner->transform().SetPosition({4, 5, 6});
      spinner->AddComponent<pkg::QuibTransformRotate>().eulerAnglesSpeed = {0, 10, 0};
    };
    Run(frameSeconds, 3);
    // 10 degrees a second for 3 seconds gives 30; one degree of slack covers three frames at 30 a
    // second.
    EXPECT_NEAR(Degrees(spinner->transform().forward(), eng::kForward), 30, 1) << "ten degrees a second";
    EXPECT_NEAR(spinner->transform().forward().y, 0, 1e-5f) << "about the up axis only";
    EXPECT_EQ(spinner->transform().position(), eng::Vec3(4, 5, 6));
  }
}

TEST_F(Transforms, RotationTurnsAboutEachWorldAxis) {
  struct Case {
    eng::Vec3 speed;
    eng::Vec3 fixedAxis;  // unmoved by the turn
  };
  for (const Case& c : {Case{{20, 0, 0}, eng::kRight}, Case{{0, 0, 20}, eng::kForward}}) {
    eng::SceneObject* spinner = nullptr;
    arrange = [&] {
      spinner = &engine->CreateObject("Spinner");
      spinner->AddComponent<pkg::QuibTransformRotate>().eulerAnglesSpeed = c.speed;
    };
    Run(1.0 / 60, 2);
    const eng::Quat turned = spinner->transform().rotation();
    // An identity rotation would pass this check too, so the next one makes sure that 20 degrees a
    // second over 2 seconds really turned it by 40.
    EXPECT_LT(Degrees(turned * c.fixedAxis, c.fixedAxis), 0.01f);
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 40, 1);
  }
}

}  // namespace
}  // namespace devtools_test
