#pragma once

#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/gradient.h"

namespace eng {

class Random;

/// A value picked uniformly between two bounds each time.
struct FloatRange {
  float min = 0;
  float max = 0;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}  // NOLINT: a plain number means a fixed value
  FloatRange(float min, float max) : min(min), max(max) {}
  float Pick(Random& random) const;
};

struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  /// Seconds left; at zero or below the particle dies on the next step.
  float lifetime = 1;
  float startLifetime = 1;
  float size = 1;
  Color color{1};
  /// Degrees about `axis` (billboards turn about the view direction).
  float rotation = 0;
  float angularVelocity = 0;
  Vec3 axis{0, 0, 1};
  /// 0 when born, 1 when it dies.
  float age01() const { return startLifetime > 0 ? 1.0f - lifetime / startLifetime : 1.0f; }
};

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class SimulationSpace { Local, World };
/// Billboards face the camera (sparks, splashes); meshes are small solids (confetti, chunks).
enum class ParticleRenderMode { Billboard, Mesh };

/// Sparks, splashes, bursts and confetti: particles emitted at a rate and in bursts from a shape,
/// moved by their speed and gravity, sized and coloured over their life. It simulates in its frame
/// handler in game time with the engine's seeded random source, so runs repeat exactly.
class ParticleSystem : public Renderable {
 public:
  void OnEnable() override;
  void OnFrame() override;

  struct Burst {
    float time = 0;
    int count = 10;
  };

  // Main.
  float duration = 1;
  bool looping = true;
  bool playOnEnable = true;
  FloatRange startLifetime{1};
  FloatRange startSpeed{5};
  FloatRange startSize{0.3f};
  FloatRange startRotation{0};
  FloatRange angularVelocity{0};
  /// Each particle starts at a colour picked between these two.
  Color startColor{1};
  Color startColorAlt{1};
  float gravityModifier = 0;
  /// Speed lost per second, as a fraction.
  float drag = 0;
  SimulationSpace space = SimulationSpace::World;
  int maxParticles = 500;
  // Emission.
  float rateOverTime = 10;
  std::vector<Burst> bursts;
  // Shape, in the object's space; particles start moving outward (the cone opens along +y).
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 0.2f;
  float shapeAngle = 25;
  Vec3 boxSize{1, 1, 1};
  // Over the lifetime.
  Curve sizeOverLifetime = Curve::Constant(1);
  Gradient colorOverLifetime;
  // Drawing.
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  std::shared_ptr<Mesh> mesh;
  /// Null: a soft white disc, unlit and blended.
  std::shared_ptr<Material> material;
  bool castShadows = false;

  void Play();
  /// Stops emitting; with `clear` the living particles go too.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  /// Emits at once, whether playing or not.
  void Emit(int count);
  /// Advances by `seconds` (the frame handler does this each frame).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  /// Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// The living particles, to read or change (set a lifetime to -1 to end one).
  std::vector<Particle>& particles() { return particles_; }
  float elapsed() const { return elapsed_; }

  void Collect(DrawList& list) override;
  /// The shared default material for particles.
  static std::shared_ptr<Material> DefaultMaterial();

 private:
  void Spawn(Random& random);
  void EmitDue(float from, float to);

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float emitCarry_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace eng
