/*
 * Assembles a ball from a body, a trail, a blob shadow and a boost effect, and returns pointers to
 * them for the caller to drive. The trail starts disabled and the boost object inactive, so a new
 * ball shows only its body and shadow.
 */
#include "content/models/launchers/ball_model.h"

#include "content/models/launchers/ground_shadow.h"
#include "content/models/materials.h"
#include "content/models/parts.h"
#include "content/models/shared.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/resources/mesh_builder.h"

namespace content {
namespace {

std::shared_ptr<eng::Mesh> BallMesh() {
  return Shared<eng::Mesh>("content.mesh.ball", [] {
    auto mesh = eng::MeshBuilder::Sphere(kBallRadius, 20, 14);
    // A ball's shadow is a few texels across: a coarse one casts the same disc.
    mesh->shadowMesh = Named(eng::MeshBuilder::Sphere(kBallRadius, 10, 6), "BallShadow");
    return mesh;
  });
}

/// The blob: a unit quad lying flat, the soft disc texture doing the fade.
std::shared_ptr<eng::Mesh> BlobMesh() {
  return Shared<eng::Mesh>("content.mesh.blob", [] { return eng::MeshBuilder::Plane({1, 1}); });
}

}  // namespace

BallModel BuildBall(eng::SceneObject& root, Side side) {
  BallModel model;
  model.body = &AddPart(root, "Model", BallMesh(), materials::Ball(side));

  // On the root rather than the body, so spinning the body doesn't turn the trail.
  auto& trail = root.AddComponent<eng::TrailRenderer>();
  const eng::Color light = glm::mix(SideColor(side), palette::kWhite, 0.55f);
  // Both ends share one colour and only the alpha falls, so the tail doesn't shift in hue.
  trail.color = eng::Gradient({{0, eng::WithAlpha(light, 0.85f)}, {1, eng::WithAlpha(light, 0)}});
  trail.width = kBallRadius * 1.4f;
  trail.time = 0.35f;
  trail.minVertexDistance = 0.15f;
  trail.SetEnabled(false);
  model.trail = &trail;

  model.shadow = &AddPart(root, "Shadow", BlobMesh(), materials::BlobShadow());
  model.shadow->castShadows = false;
  model.shadow->receiveShadows = false;
  // It must sit on the child, since it follows its parent. It also rewrites the child's scale
  // every late frame, from 0.75 across at ground level down to about 0.34 at a height of 16, so a
  // scale set here wouldn't last.
  model.shadow->object().AddComponent<GroundShadow>();

  model.boost = &AddPivot(root, "Boost");
  auto& sparkles = model.boost->AddComponent<eng::ParticleSystem>();
  sparkles.material = materials::Glow();
  sparkles.shape = eng::ParticleShape::Sphere;
  sparkles.shapeRadius = kBallRadius;
  // At 40 a second and at most 0.45 seconds of life, about 18 sparkles are alive at once, under
  // the limit of 30.
  sparkles.rateOverTime = 40;
  sparkles.startLifetime = {0.25f, 0.45f};
  sparkles.startSpeed = {0.2f, 0.8f};
  sparkles.startSize = {0.18f, 0.34f};
  sparkles.startColor = palette::kGold;
  sparkles.startColorAlt = palette::kWhite;
  sparkles.sizeOverLifetime = eng::Curve::Linear(0, 1, 1, 0);
  sparkles.maxParticles = 30;
  model.boost->SetActive(false);
  return model;
}

}  // namespace content
