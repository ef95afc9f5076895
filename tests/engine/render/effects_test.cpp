/*
 * Runs particle systems and trails through engine frames, without drawing, and compares counts and
 * motion with figures worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"

namespace {

// Simulation runs in the frame handlers, with or without drawing.
class Effects : public ::testing::Test {
 public:
  eng::Engine engine_{{}};
};

TEST_F(Effects, BurstsRateLifetimeAndStop) {
  auto& system = engine_.CreateObject("Splash").AddComponent<eng::ParticleSystem>();
  // A new system plays by itself, so it is stopped and cleared before its settings are changed.
  system.Stop(true);
  system.bursts = {{0, 12}, {0.5f, 8}};
  system.rateOverTime = 10;
  system.startLifetime = 0.8f;
  system.looping = false;
  system.duration = 1;
  system.Play();
  EXPECT_EQ(system.particleCount(), 12) << "the burst at 0 goes off on play";
  engine_.RunFor(0.6);
  EXPECT_EQ(system.particleCount(), 12 + 8 + 6) << "the second burst, and ten a second";
  engine_.RunFor(0.3);
  // After 0.9 s the rate has made 9 particles and the second burst 8. The first 12 are gone, and
  // so is the rate particle born at 0.1 s, which leaves 16.
  EXPECT_EQ(system.particleCount(), 8 + 9 - 1) << "the first burst and first rate particle died at 0.8 s";
  EXPECT_TRUE(system.isPlaying());
  // Emission ends at 1 s, so the last particles die by 1.8 s, before the 1.9 s reached here.
  engine_.RunFor(1.0);
  EXPECT_FALSE(system.isEmitting());
  EXPECT_FALSE(system.IsAlive()) << "not looping: it ends once its particles die";
}

TEST_F(Effects, GravitySizeAndColourOverLife) {
  auto& system = engine_.CreateObject("Drop").AddComponent<eng::ParticleSystem>();
  system.Stop(true);
  system.startSpeed = 0;
  system.gravityModifier = 1;
  system.startLifetime = 2;
  system.sizeOverLifetime = eng::Curve::Linear(0, 1, 1, 0);
  system.colorOverLifetime = eng::Gradient::FadeOut(eng::colors::kWhite);
  system.Emit(1);
  engine_.RunFor(1.0);
  const eng::Particle& p = system.particles().front();
  EXPECT_NEAR(p.velocity.y, -9.81f, 0.2f);
  // Exact free fall would give -4.9 after one second; the looser limit leaves room for
  // frame-by-frame integration.
  EXPECT_LT(p.position.y, -4.5f);
  // One second of a two-second life is 0.5, where the linear size curve has also dropped to 0.5.
  EXPECT_NEAR(p.age01(), 0.5f, 0.02f);
  EXPECT_NEAR(system.sizeOverLifetime.Evaluate(p.age01()), 0.5f, 0.02f);
  system.particles().front().lifetime = -1;  // ended from outside
  engine_.Frame();
  EXPECT_EQ(system.particleCount(), 0);
}

TEST(ParticleRuns, SameSeedSameParticles) {
  // Each run gets an engine of its own, so the random sequence starts afresh from the seed. The
  // run with seed 8 shows that the position really depends on it.
  auto run = [](std::uint64_t seed) {
    eng::Engine engine({.seed = seed});
    auto& system = engine.CreateObject("Sparks").AddComponent<eng::ParticleSystem>();
    system.shape = eng::ParticleShape::Sphere;
    engine.RunFor(0.5);
    return system.particles().back().position;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST_F(Effects, TrailFollowsAndForgetsOldPoints) {
  auto& ball = engine_.CreateObject("Ball");
  auto& trail = ball.AddComponent<eng::TrailRenderer>();
  trail.time = 0.25f;
  trail.minVertexDistance = 0.05f;
  for (int i = 0; i < 30; ++i) {
    // The ball moves 0.2 a frame, more than the minimum distance of 0.05, so each frame adds a
    // point. A quarter of a second holds 15 of them, and the head makes 16.
    ball.transform().SetPosition({i * 0.2f, 0, 0});
    engine_.Frame();
  }
  // A point a frame at 60 frames a second, kept for a quarter of a second.
  EXPECT_NEAR(trail.pointCount(), 16, 1);
  engine_.RunFor(0.5);
  EXPECT_EQ(trail.pointCount(), 1) << "standing still leaves only the head";
  trail.SetEnabled(false);
  trail.SetEnabled(true);
  EXPECT_EQ(trail.pointCount(), 0) << "enabling starts a fresh trail";
}

}  // namespace
