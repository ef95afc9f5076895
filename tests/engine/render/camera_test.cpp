/*
 * Checks the camera's conversions between world, screen, viewport and rays, and which camera
 * counts as the main one. The fixture sets up one tilted camera on a 540 x 960 screen, and the
 * tests work on its numbers without drawing.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

// Camera maths needs no display: without one the screen is the device's configured size.
class CameraMath : public ::testing::Test {
 public:
  CameraMath() : engine_({.device = {.screenWidth = 540, .screenHeight = 960}}) {
    auto& object = engine_.CreateObject("Camera");
    object.transform().SetPosition({0, 46, -48.5f});
    object.transform().SetRotation(eng::Euler(47.5f, 0, 0));
    camera_ = &object.AddComponent<eng::Camera>();
    camera_->fieldOfView = 40;
  }
  eng::Engine engine_;
  eng::Camera* camera_;
};

TEST_F(CameraMath, ScreenAndWorldAgree) {
  for (eng::Vec3 world :
       {eng::Vec3(0, 0, -8), eng::Vec3(-8.5f, 0, -21.5f), eng::Vec3(8.5f, 1, 5.5f), eng::Vec3(3, 4, 0)}) {
    eng::Vec3 screen = camera_->WorldToScreenPoint(world);
    EXPECT_NEAR(glm::distance(camera_->ScreenToWorldPoint(screen), world), 0, 1e-3f);
    eng::Ray ray = camera_->ScreenPointToRay(eng::Vec2(screen));
    float along = glm::dot(world - ray.origin, ray.direction);
    EXPECT_NEAR(glm::distance(ray.GetPoint(along), world), 0, 1e-3f) << "the ray passes through the point";
  }
}

TEST_F(CameraMath, ScreenOriginIsBottomLeftWithYUp) {
  eng::Vec3 centre = camera_->WorldToScreenPoint({0, 0, -8});
  // The camera sits at x = 0, so a point with x = 0 lands in the middle: 540 / 2 = 270.
  EXPECT_NEAR(centre.x, 270, 0.5f);
  EXPECT_GT(camera_->WorldToScreenPoint({5, 0, -8}).x, centre.x) << "+x is to the right";
  EXPECT_GT(camera_->WorldToScreenPoint({0, 0, 0}).y, centre.y) << "farther along +z is higher on screen";
  EXPECT_GT(centre.z, 0) << "in front of the camera";
  // The exact centre of the screen, so its ray must run along the camera's forward axis.
  eng::Ray down = camera_->ScreenPointToRay({270, 480});
  EXPECT_NEAR(glm::dot(down.direction, camera_->transform().forward()), 1, 1e-4f);
  eng::Vec3 viewport = camera_->WorldToViewportPoint({0, 0, -8});
  EXPECT_NEAR(viewport.x, 0.5f, 1e-3f);
}

TEST_F(CameraMath, MainCameraPrefersTheTag) {
  EXPECT_EQ(eng::Camera::Main(), camera_);
  auto& other = engine_.CreateObject("Other").AddComponent<eng::Camera>();
  other.object().tag = "MainCamera";
  EXPECT_EQ(eng::Camera::Main(), &other);
  // A disabled camera must not be chosen even with the tag, so the untagged one takes over again.
  other.SetEnabled(false);
  EXPECT_EQ(eng::Camera::Main(), camera_);
}

}  // namespace
