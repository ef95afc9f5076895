/*
 * Each frame OnFrame drops particles that were ended from outside, then Simulate emits what is
 * due, moves the particles and removes the dead. Rate, bursts and Emit all create particles
 * through Spawn, which applies the cap and the shape. Collect later turns the survivors into mesh
 * items or into one batch of camera-facing quads. The playing flag outlasts the emitting flag when
 * a run ends by itself, until the last particle has died.
 */
#include "engine/render/effects/particle_system.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/render/resources/mesh_builder.h"

namespace eng {

// A fixed value draws no random number, so turning it into a range shifts the random sequence for
// whatever draws after it.
float FloatRange::Pick(Random& random) const { return min == max ? min : random.Range(min, max); }

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() {
  static std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>();
    m->name = "Particle";
    m->unlit = true;
    m->blend = BlendMode::Transparent;
    m->doubleSided = true;
    m->mainTexture = Texture::SoftDisc();
    return m;
  }();
  return material;
}

void ParticleSystem::OnEnable() {
  Renderable::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::Play() {
  if (!playing_) {
    elapsed_ = 0;
    emitCarry_ = 0;
    EmitDue(-1e-6f, 0);  // bursts at time 0 go off at once
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Random& random = engine().random();
  for (int i = 0; i < count; ++i) Spawn(random);
}

void ParticleSystem::Spawn(Random& random) {
  // At the cap a new particle is dropped, not queued for later; bursts and Emit are cut short the
  // same way.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vec3 position(0);
  Vec3 direction(0, 1, 0);
  switch (shape) {
    case ParticleShape::Point: direction = random.OnUnitSphere(); break;
    case ParticleShape::Sphere:
      direction = random.OnUnitSphere();
      // Volume grows with the cube of the radius, so the cube root spreads particles evenly
      // instead of crowding the centre: a value of 0.125 lands at half the radius.
      position = direction * shapeRadius * std::cbrt(random.Value());
      break;
    case ParticleShape::Hemisphere:
      direction = random.OnUnitSphere();
      direction.y = std::abs(direction.y);
      position = direction * shapeRadius * std::cbrt(random.Value());
      break;
    case ParticleShape::Cone: {
      Vec2 disc = random.InsideUnitCircle();
      position = Vec3(disc.x, 0, disc.y) * shapeRadius;
      // The lean grows with the distance from the axis: the centre goes straight up and the rim
      // leaves at the full angle. At 25 degrees, a point halfway out leans about 13 degrees.
      float spread = std::tan(shapeAngle * kDegToRad);
      direction = glm::normalize(Vec3(disc.x * spread, 1, disc.y * spread));
      break;
    }
    case ParticleShape::Box:
      position = Vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) * boxSize;
      direction = Vec3(0, 1, 0);
      break;
  }
  Particle p;
  // The floor keeps the lifetime above zero, since age is worked out by dividing by it.
  p.startLifetime = p.lifetime = std::max(startLifetime.Pick(random), 1e-3f);
  p.size = startSize.Pick(random);
  p.color = glm::mix(startColor, startColorAlt, random.Value());
  p.rotation = startRotation.Pick(random);
  p.angularVelocity = angularVelocity.Pick(random);
  p.axis = renderMode == ParticleRenderMode::Mesh ? random.OnUnitSphere() : Vec3(0, 0, 1);
  const float speed = startSpeed.Pick(random);
  // World particles take the object's transform only at birth and then move free of it. Local ones
  // stay in its space and follow it, as Collect applies the transform at each draw.
  if (space == SimulationSpace::World) {
    p.position = transform().TransformPoint(position);
    p.velocity = transform().TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

// The window leaves out its start and includes its end, so steps that share a border fire a burst
// on it once. A burst at time 0 therefore needs a start just below zero.
void ParticleSystem::EmitDue(float from, float to) {
  Random& random = engine().random();
  for (const Burst& burst : bursts) {
    if (burst.time > from && burst.time <= to) {
      for (int i = 0; i < burst.count; ++i) Spawn(random);
    }
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  Random& random = engine().random();
  if (emitting_) {
    float from = elapsed_;
    float to = elapsed_ + seconds;
    // A step may cross the end of the cycle, even several times. With duration 1, a step from 0.9
    // to 1.2 fires bursts up to 1, then those at 0, and leaves 0 to 0.2 for the call after the
    // loop. A duration of zero would never use up the step, hence the second condition.
    while (to >= duration && duration > 0) {
      EmitDue(from, duration);
      if (!looping) {
        emitting_ = false;
        break;
      }
      from = 0;
      to -= duration;
      EmitDue(-1e-6f, 0);
    }
    if (emitting_) EmitDue(from, to);
    elapsed_ = emitting_ ? to : duration;
    // The fraction carries over, so low rates still emit: 10 per second in steps of 0.016 adds
    // 0.16 each time, and the seventh step reaches 1.12, spawns one and keeps 0.12.
    emitCarry_ += rateOverTime * seconds;
    const int count = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(count);
    for (int i = 0; i < count && emitting_; ++i) Spawn(random);
  }
  const Vec3 gravity = Vec3(0, -9.81f, 0) * gravityModifier;
  // Gravity points down in the world, so for local particles it is turned into the object's space,
  // where their velocities are.
  const Vec3 localGravity = space == SimulationSpace::Local ? transform().InverseTransformDirection(gravity) : gravity;
  // Without the floor, strong drag over a long step would reverse the motion: drag 2 over 0.6
  // seconds gives -0.2.
  const float keep = std::max(0.0f, 1.0f - drag * seconds);
  for (Particle& p : particles_) {
    p.lifetime -= seconds;
    p.velocity = (p.velocity + localGravity * seconds) * keep;
    p.position += p.velocity * seconds;
    p.rotation += p.angularVelocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.lifetime <= 0; });
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnFrame() {
  // Particles ended from outside (lifetime set below zero) go before the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.lifetime <= 0; });
  Simulate(engine().time().delta());
}

void ParticleSystem::Collect(DrawList& list) {
  if (particles_.empty()) return;
  const Mat4& toWorld = transform().localToWorld();
  const bool local = space == SimulationSpace::Local;
  Material& surface = material ? *material : *DefaultMaterial();
  // Mesh mode with no mesh set falls through to billboards.
  if (renderMode == ParticleRenderMode::Mesh && mesh) {
    for (const Particle& p : particles_) {
      float age = p.age01();
      Vec3 position = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
      Mat4 model = Compose(position, AngleAxis(p.rotation, p.axis), Vec3(p.size * sizeOverLifetime.Evaluate(age)));
      list.AddMesh(*mesh, surface, model, p.color * colorOverLifetime.Evaluate(age), castShadows, false);
    }
    return;
  }
  vertices_.clear();
  indices_.clear();
  const Vec3 right = list.view().rotation * kRight;
  const Vec3 up = list.view().rotation * kUp;
  const Vec3 facing = -(list.view().rotation * kForward);
  for (const Particle& p : particles_) {
    float age = p.age01();
    float half = p.size * sizeOverLifetime.Evaluate(age) * 0.5f;
    Color color = p.color * colorOverLifetime.Evaluate(age);
    Vec3 center = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
    float c = std::cos(p.rotation * kDegToRad);
    float s = std::sin(p.rotation * kDegToRad);
    // Turns the quad within the camera's plane: at 90 degrees its right edge direction becomes up
    // and its up becomes left.
    Vec3 r = (right * c + up * s) * half;
    Vec3 u = (up * c - right * s) * half;
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({center - r - u, facing, {0, 0}, color});
    vertices_.push_back({center + r - u, facing, {1, 0}, color});
    vertices_.push_back({center + r + u, facing, {1, 1}, color});
    vertices_.push_back({center - r + u, facing, {0, 1}, color});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  list.AddGeometry(surface, vertices_, indices_);
}

}  // namespace eng
