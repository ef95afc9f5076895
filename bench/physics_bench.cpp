// The cost of a physics step on an arena board: idle, with balls in flight, and a landing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace {

using eng::Vec3;

constexpr int kBlockLayer = 1;
constexpr int kBallLayer = 2;
constexpr float kStep = eng::Time::kFixedStep;

/// Counts the contacts its object hears.
class ContactCounter : public eng::Component {
 public:
  void OnContact(const eng::Contact&) override { ++count; }
  int count = 0;
};

constexpr int kBoardBlocks = 18 * 28;

/// A board of 18 x 28 static blocks one unit tall, top face at y = 0, centred on (0, 0, -8),
/// or its first `blocks` blocks.
class Arena {
 public:
  explicit Arena(int blocks = kBoardBlocks) {
    for (int i = 0; i < blocks; ++i) {
      int x = i % 18;
      int z = i / 18;
      eng::SceneObject& block = engine.CreateObject("Block");
      block.transform().SetPosition(Vec3(static_cast<float>(x) - 8.5f, -0.5f, static_cast<float>(z) - 13.5f - 8));
      block.AddComponent<eng::BoxCollider>().SetLayer(kBlockLayer);
    }
  }

  eng::RigidBody& Ball(const Vec3& position) {
    eng::SceneObject& ball = engine.CreateObject("Ball");
    ball.transform().SetPosition(position);
    auto& body = ball.AddComponent<eng::RigidBody>();
    body.SetLayer(kBallLayer);
    body.SetCollisionMask(eng::LayerBit(kBlockLayer));
    body.SetFreezeRotation(true);
    ball.AddComponent<eng::SphereCollider>(0.3f);
    ball.AddComponent<ContactCounter>();
    return body;
  }

  eng::Engine engine{{}};
  eng::Physics& physics = engine.Add(std::make_unique<eng::Physics>());
};

/// A step with nothing moving, on an empty world and on the full board.
void IdleStep(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)));
  for (auto _ : state) arena.physics.FixedStep(kStep);
}
BENCHMARK(IdleStep)->Arg(0)->Arg(kBoardBlocks);

/// Balls thrown across the board from the near edge and thrown again before they land.
void BoardStepWithBallsInFlight(benchmark::State& state) {
  Arena arena;
  std::vector<eng::RigidBody*> balls;
  auto launch = [](eng::RigidBody& ball, int index) {
    ball.transform().SetPosition(Vec3(static_cast<float>(index % 9) * 2 - 8, 3, -25));
    ball.SetVelocity(Vec3(0, 9, 9));
  };
  for (int i = 0; i < state.range(0); ++i) {
    balls.push_back(&arena.Ball(Vec3(0)));
    launch(*balls.back(), i);
  }
  for (auto _ : state) {
    arena.physics.FixedStep(kStep);
    for (std::size_t i = 0; i < balls.size(); ++i) {
      if (balls[i]->transform().position().y < 1) launch(*balls[i], static_cast<int>(i));
    }
  }
}
BENCHMARK(BoardStepWithBallsInFlight)->Arg(4)->Arg(16);

/// The step in which a ball lands on the corner of four blocks, with its contacts delivered.
void LandingStep(benchmark::State& state) {
  Arena arena;
  eng::RigidBody& ball = arena.Ball(Vec3(0, 5, 0));
  auto& counter = *ball.object().GetComponent<ContactCounter>();
  for (auto _ : state) {
    ball.transform().SetPosition(Vec3(0.01f, 0.29f, -8.01f));
    ball.SetVelocity(Vec3(0, -5, 0));
    auto start = std::chrono::steady_clock::now();
    arena.physics.FixedStep(kStep);
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    // Lift it clear, so that the next landing is a new touch.
    ball.transform().SetPosition(Vec3(0, 5, 0));
    arena.physics.FixedStep(kStep);
  }
  state.counters["contacts"] = benchmark::Counter(counter.count, benchmark::Counter::kAvgIterations);
}
BENCHMARK(LandingStep)->UseManualTime();

}  // namespace
