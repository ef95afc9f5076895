/*
 * Builds the game's one-shot effects out of particle systems, each on its own child of the given
 * root. Most start from AddBurst, which gives a system that emits once with a plain soft look; the
 * caller then overrides shape, speed, life, size and colour for its layer. The fountains and the
 * raining confetti emit over a few seconds instead and are set up from scratch. Each builder calls
 * Restart last, when all its systems have their settings.
 */
#include "content/models/effects/particle_effects.h"

#include "content/models/materials.h"
#include "content/models/parts.h"
#include "content/models/shared.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/resources/mesh_builder.h"

namespace content {
namespace {

using eng::ParticleSystem;

/// A system that plays `count` particles at once when shown, and nothing after.
ParticleSystem& AddBurst(eng::SceneObject& root, const char* name, int count, const eng::Vec3& at = eng::Vec3(0)) {
  auto& system = AddPivot(root, name, at).AddComponent<ParticleSystem>();
  system.looping = false;
  system.duration = 1;
  system.rateOverTime = 0;
  // The steady rate is zero, so this burst at time 0 carries the whole count. The cap below is the
  // same number: a caller that enlarges the burst must raise the cap too.
  system.bursts = {{0, count}};
  system.maxParticles = count;
  system.material = materials::SoftParticle();
  return system;
}

/// A flat ring lying on the ground that grows and fades, as one mesh particle.
ParticleSystem& AddGroundRing(eng::SceneObject& root, float reach, float seconds, const eng::Color& color) {
  auto& ring = AddBurst(root, "Ring", 1, {0, 0.08f, 0});
  ring.renderMode = eng::ParticleRenderMode::Mesh;
  ring.mesh = Shared<eng::Mesh>("content.mesh.effect_ring", [] { return eng::MeshBuilder::Ring(0.82f, 1.0f, 40); });
  ring.material = materials::UnlitBlend();
  ring.shape = eng::ParticleShape::Point;
  ring.startSpeed = 0;
  ring.startLifetime = seconds;
  // The mesh has an outer radius of 1, so the size is the ring's final radius: with a reach of 3.4
  // it opens at 0.25 * 3.4 = 0.85 and ends at 3.4.
  ring.startSize = reach;
  ring.startColor = ring.startColorAlt = color;
  ring.sizeOverLifetime = eng::Curve({{0, 0.25f, 0, 2.5f}, {1, 1, 0.2f, 0}});
  ring.colorOverLifetime = eng::Gradient::FadeOut(eng::Color(1, 1, 1, 0.9f));
  return ring;
}

std::shared_ptr<eng::Mesh> ConfettiMesh() {
  return Shared<eng::Mesh>("content.mesh.confetti", [] { return eng::MeshBuilder::Quad({0.3f, 0.17f}); });
}

/// Tumbling paper bits, in colours between `a` and `b`.
void StyleConfetti(ParticleSystem& paper, const eng::Color& a, const eng::Color& b) {
  // Sets only the look of the paper. Emission, shape, speed, life and gravity are left to the
  // caller, because the burst and the rain share this style but move differently.
  paper.renderMode = eng::ParticleRenderMode::Mesh;
  paper.mesh = ConfettiMesh();
  paper.material = materials::Paper();
  paper.startColor = a;
  paper.startColorAlt = b;
  paper.startRotation = {0, 360};
  paper.angularVelocity = {-720, 720};
  // Large enough to read from the match camera, forty units away.
  paper.startSize = {1.6f, 2.4f};
  // Opaque for the first 85% of its life, then fading out: a bit that lives 4 s starts to fade at
  // 3.4 s.
  paper.colorOverLifetime = eng::Gradient({{0, eng::Color(1)}, {0.85f, eng::Color(1)}, {1, eng::Color(1, 1, 1, 0)}});
}

/// Systems enabled outside a template's build started playing before they were set up; start
/// them again with their settings.
void Restart(eng::SceneObject& root) {
  for (ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>()) {
    // A system that is not playing is left alone, so building a template does not set it off.
    if (!system->isPlaying()) continue;
    system->Stop(true);
    system->Play();
  }
}

// A system takes only two start colours, so each pair gets a system of its own; in BuildConfetti,
// 50 bits a pair make 150 in all.
const eng::Color kConfettiPairs[][2] = {
    {palette::kGold, palette::kWhite}, {palette::kPlayer, palette::kGrass}, {palette::kRival, palette::kBuff}};

}  // namespace

void BuildSplash(eng::SceneObject& root, Side side) {
  const eng::Color color = SideColor(side);
  auto& drops = AddBurst(root, "Drops", 26, {0, 0.2f, 0});
  drops.shape = eng::ParticleShape::Hemisphere;
  drops.shapeRadius = 0.3f;
  drops.startSpeed = {2.5f, 6.0f};
  // The longest-lived drop is gone after 0.8 s, which keeps the splash inside the 1 s the header
  // promises.
  drops.startLifetime = {0.45f, 0.8f};
  drops.startSize = {0.22f, 0.45f};
  drops.startColor = color;
  drops.startColorAlt = glm::mix(color, palette::kWhite, 0.5f);
  drops.gravityModifier = 1.1f;
  drops.sizeOverLifetime = eng::Curve::Linear(0, 1, 1, 0.3f);
  AddGroundRing(root, 2.0f, 0.45f, eng::WithAlpha(glm::mix(color, palette::kWhite, 0.3f), 0.85f));
  Restart(root);
}

void BuildBombBurst(eng::SceneObject& root, Side side) {
  const eng::Color color = SideColor(side);
  auto& flash = AddBurst(root, "Flash", 1, {0, 0.8f, 0});
  flash.material = materials::Glow();
  flash.shape = eng::ParticleShape::Point;
  flash.startSpeed = 0;
  flash.startLifetime = 0.22f;
  flash.startSize = 5.5f;
  flash.startColor = flash.startColorAlt = palette::kFlash;
  flash.sizeOverLifetime = eng::Curve::Linear(0, 0.6f, 1, 1);
  flash.colorOverLifetime = eng::Gradient::FadeOut(eng::Color(1));

  auto& fire = AddBurst(root, "Fire", 16, {0, 0.6f, 0});
  fire.shape = eng::ParticleShape::Sphere;
  fire.shapeRadius = 0.5f;
  fire.startSpeed = {1.5f, 4.5f};
  fire.startLifetime = {0.35f, 0.6f};
  fire.startSize = {0.9f, 1.5f};
  fire.startColor = palette::kGold;
  fire.startColorAlt = palette::kFlame;
  fire.drag = 2.5f;
  fire.sizeOverLifetime = eng::Curve::Linear(0, 0.8f, 1, 1.4f);
  fire.colorOverLifetime =
      eng::Gradient({{0, eng::Color(1)}, {0.6f, eng::Color(1, 0.7f, 0.5f, 0.9f)}, {1, eng::Color(1, 0.5f, 0.4f, 0)}});

  auto& smoke = AddBurst(root, "Smoke", 10, {0, 0.8f, 0});
  smoke.shape = eng::ParticleShape::Hemisphere;
  smoke.shapeRadius = 0.6f;
  smoke.startSpeed = {0.8f, 2.0f};
  // Smoke outlives the other layers, so its 1.4 s decides how long the whole burst lasts; the
  // header allows 2 s.
  smoke.startLifetime = {0.9f, 1.4f};
  smoke.startSize = {1.0f, 1.7f};
  smoke.startColor = eng::Color(1, 1, 1, 0.75f);
  smoke.startColorAlt = eng::Color(0.8f, 0.84f, 0.9f, 0.65f);
  // Negative gravity lifts the smoke, while the drag eats up its starting speed.
  smoke.gravityModifier = -0.08f;
  smoke.drag = 1.5f;
  smoke.sizeOverLifetime = eng::Curve::Linear(0, 0.6f, 1, 1.6f);
  smoke.colorOverLifetime = eng::Gradient::FadeOut(eng::Color(1));

  auto& sparks = AddBurst(root, "Sparks", 24, {0, 0.5f, 0});
  sparks.material = materials::Glow();
  sparks.shape = eng::ParticleShape::Hemisphere;
  sparks.startSpeed = {6, 11};
  sparks.startLifetime = {0.35f, 0.7f};
  sparks.startSize = {0.15f, 0.3f};
  sparks.startColor = palette::kGold;
  sparks.startColorAlt = eng::Color(1, 1, 0.85f, 1);
  sparks.gravityModifier = 1.2f;
  sparks.sizeOverLifetime = eng::Curve::Linear(0, 1, 1, 0.2f);

  auto& paint = AddBurst(root, "Paint", 18, {0, 0.3f, 0});
  paint.shape = eng::ParticleShape::Hemisphere;
  paint.shapeRadius = 0.4f;
  paint.startSpeed = {4, 8};
  paint.startLifetime = {0.5f, 0.9f};
  paint.startSize = {0.3f, 0.55f};
  paint.startColor = color;
  paint.startColorAlt = glm::mix(color, palette::kWhite, 0.35f);
  paint.gravityModifier = 1.3f;
  paint.sizeOverLifetime = eng::Curve::Linear(0, 1, 1, 0.4f);

  // The reach is written out here as a plain number, so it must be changed by hand if the bomb's
  // reach changes.
  AddGroundRing(root, 3.4f, 0.55f, eng::Color(1, 1, 1, 0.9f));
  Restart(root);
}

void BuildConfetti(eng::SceneObject& root) {
  for (const auto& pair : kConfettiPairs) {
    auto& paper = AddBurst(root, "Confetti", 50);
    StyleConfetti(paper, pair[0], pair[1]);
    paper.shape = eng::ParticleShape::Cone;
    paper.shapeAngle = 40;
    paper.shapeRadius = 1.5f;
    paper.startSpeed = {14, 24};
    paper.startLifetime = {3.5f, 5.0f};
    paper.gravityModifier = 0.3f;
    paper.drag = 1.4f;
  }
  Restart(root);
}

void BuildWinParticles(eng::SceneObject& root, const eng::Vec2& boardSize) {
  const eng::Vec2 half = boardSize * 0.5f;
  // The board's second axis lies along z: the default 20 x 30 puts the fountains at x = -10 and
  // 10, z = -15 and 15.
  const eng::Vec3 corners[] = {{-half.x, 0, -half.y}, {half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}};
  for (const eng::Vec3& corner : corners) {
    auto& fountain = AddPivot(root, "Fountain", corner).AddComponent<ParticleSystem>();
    fountain.looping = false;
    fountain.duration = 2.8f;
    fountain.rateOverTime = 45;
    // 45 a second for 2.8 s is 126 particles, below the cap, so the fountain never runs short.
    fountain.maxParticles = 160;
    fountain.material = materials::SoftParticle();
    fountain.shape = eng::ParticleShape::Cone;
    fountain.shapeAngle = 14;
    fountain.startSpeed = {9, 14};
    fountain.startLifetime = {1.0f, 1.6f};
    fountain.startSize = {0.6f, 1.2f};
    fountain.startColor = palette::kGold;
    fountain.startColorAlt = palette::kPlayer;
    fountain.gravityModifier = 0.9f;
    fountain.sizeOverLifetime = eng::Curve::Linear(0, 1, 1, 0.3f);
  }
  for (const auto& pair : kConfettiPairs) {
    auto& rain = AddPivot(root, "ConfettiRain", {0, 16, 0}).AddComponent<ParticleSystem>();
    StyleConfetti(rain, pair[0], pair[1]);
    rain.looping = false;
    rain.duration = 3;
    rain.rateOverTime = 30;
    rain.maxParticles = 150;
    rain.shape = eng::ParticleShape::Box;
    rain.boxSize = {boardSize.x, 1, boardSize.y};
    rain.startSpeed = 0;
    // A bit emitted at the end of the 3 s can live 4 s more, which makes the 7 s the header gives;
    // a longer life or duration here lengthens the whole effect.
    rain.startLifetime = {3.5f, 4.0f};
    rain.gravityModifier = 0.12f;
    rain.drag = 0.3f;
  }
  Restart(root);
}

}  // namespace content
