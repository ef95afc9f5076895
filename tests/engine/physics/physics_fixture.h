#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace physics_test {

using eng::Vec3;

inline constexpr int kBlockLayer = 3;
inline constexpr int kBallLayer = 4;
inline constexpr int kGroundLayer = 5;

/// Keeps every contact its object hears, and may react to each.
class ContactLog : public eng::Component {
 public:
  void OnContact(const eng::Contact& contact) override {
    contacts.push_back(contact);
    steps.push_back(eng::engine().time().fixedTime());
    if (react) react(contact);
  }
  std::vector<eng::Contact> contacts;
  std::vector<double> steps;  // the fixed time of the step each contact came in
  std::function<void(const eng::Contact&)> react;
};

/// Runs after the physics in every fixed step, so it sees what the step left.
class AfterStep : public eng::Subsystem {
 public:
  explicit AfterStep(std::function<void()> run) : run_(std::move(run)) {}
  void FixedStep(float) override { run_(); }

 private:
  std::function<void()> run_;
};

/// An engine in simulated time with physics, and the arena's things: blocks one unit tall
/// whose top face is at y = 0 and balls of radius 0.3 that meet blocks only.
class PhysicsTest : public ::testing::Test {
 protected:
  eng::Engine engine{{}};
  eng::Physics& physics = engine.Add(std::make_unique<eng::Physics>());

  eng::SceneObject& Block(float x, float z) {
    eng::SceneObject& block = engine.CreateObject("Block");
    block.transform().SetPosition(Vec3(x, -0.5f, z));
    block.AddComponent<eng::BoxCollider>().SetLayer(kBlockLayer);
    block.AddComponent<ContactLog>();
    return block;
  }

  /// Blocks at whole x from `fromX` to `toX` and whole z from `fromZ` to `toZ`.
  std::vector<eng::SceneObject*> Board(int fromX, int toX, int fromZ, int toZ) {
    std::vector<eng::SceneObject*> blocks;
    for (int x = fromX; x <= toX; ++x) {
      for (int z = fromZ; z <= toZ; ++z) blocks.push_back(&Block(static_cast<float>(x), static_cast<float>(z)));
    }
    return blocks;
  }

  eng::RigidBody& Ball(const Vec3& position) {
    eng::SceneObject& ball = engine.CreateObject("Ball");
    ball.transform().SetPosition(position);
    auto& body = ball.AddComponent<eng::RigidBody>(1.0f);
    body.SetLayer(kBallLayer);
    body.SetCollisionMask(eng::LayerBit(kBlockLayer));
    body.SetFreezeRotation(true);
    ball.AddComponent<eng::SphereCollider>(0.3f);
    ball.AddComponent<ContactLog>();
    return body;
  }

  static ContactLog& LogOf(const eng::SceneObject& object) { return *object.GetComponent<ContactLog>(); }
  static ContactLog& LogOf(const eng::RigidBody& body) { return LogOf(body.object()); }

  /// Runs frames until the object has heard a contact, for at most `seconds`.
  bool RunUntilContact(const eng::SceneObject& object, double seconds = 5) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      engine.Frame();
      if (!LogOf(object).contacts.empty()) return true;
    }
    return false;
  }
};

}  // namespace physics_test
