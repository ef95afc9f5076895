#include "content/models/launchers/figure_model.h"

#include "content/models/launchers/figure_animation.h"
#include "content/models/materials.h"
#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shared.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/resources/mesh_builder.h"

namespace content {
namespace {

using eng::MeshBuilder;
using eng::Vec3;

// The joints, from the feet up.
constexpr float kHip = 0.42f;
constexpr float kNeck = 0.78f;  // above the hip
constexpr float kHeadRadius = 0.34f;
constexpr float kHeadCenter = 0.3f;  // above the neck
constexpr float kHandRadius = 0.14f;
// The parts are made at this size and scaled up together.
constexpr float kScale = 1.2f;
const eng::Color kShortsShade{0.72f, 0.72f, 0.72f, 1};

std::shared_ptr<eng::Mesh> LegsMesh() {
  return Shared<eng::Mesh>("content.mesh.figure.legs", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    auto leg = MeshBuilder::RoundedBox({0.22f, kHip + 0.04f, 0.26f}, 0.08f, 1, palette::kTrousers);
    auto shoe = MeshBuilder::RoundedBox({0.25f, 0.12f, 0.34f}, 0.05f, 1, palette::kInk);
    auto shadow = std::make_shared<eng::Mesh>();
    for (float side : {-1.0f, 1.0f}) {
      mesh->Append(*leg, At({side * 0.15f, (kHip + 0.04f) * 0.5f, 0}));
      mesh->Append(*shoe, At({side * 0.15f, 0.06f, 0.04f}));
      shadow->Append(*MeshBuilder::Box({0.24f, kHip + 0.04f, 0.3f}), At({side * 0.15f, (kHip + 0.04f) * 0.5f, 0.02f}));
    }
    mesh->shadowMesh = Named(shadow, "FigureLegsShadow");
    mesh->name = "FigureLegs";
    return mesh;
  });
}

/// Shirt, shorts and shoulders in white, so that the tint gives the side's colour (the shorts a
/// darker shade of it). Its origin is the hip joint.
std::shared_ptr<eng::Mesh> TorsoMesh() {
  return Shared<eng::Mesh>("content.mesh.figure.torso", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->Append(*MeshBuilder::RoundedBox({0.74f, 0.54f, 0.52f}, 0.17f, 2), At({0, 0.5f, 0}));
    mesh->Append(*MeshBuilder::RoundedBox({0.72f, 0.3f, 0.5f}, 0.12f, 2), At({0, 0.15f, 0}), kShortsShade);
    auto shoulder = MeshBuilder::Sphere(0.15f, 10, 6);
    for (float side : {-1.0f, 1.0f}) mesh->Append(*shoulder, At({side * 0.37f, 0.62f, 0}));
    auto shadow = std::make_shared<eng::Mesh>();
    shadow->Append(*MeshBuilder::Box({0.8f, 0.76f, 0.48f}), At({0, 0.38f, 0}));
    mesh->shadowMesh = Named(shadow, "FigureTorsoShadow");
    mesh->name = "FigureTorso";
    return mesh;
  });
}

/// Skin, eyes and cheeks; the cap is apart, since only it takes the side's colour. Its origin is the neck.
std::shared_ptr<eng::Mesh> HeadMesh() {
  return Shared<eng::Mesh>("content.mesh.figure.head", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    const Vec3 center(0, kHeadCenter, 0);
    mesh->Append(*MeshBuilder::Sphere(kHeadRadius, 14, 10, palette::kSkin), At(center));
    auto eye = MeshBuilder::Sphere(0.065f, 8, 5, palette::kInk);
    auto cheek = MeshBuilder::Sphere(0.07f, 8, 4, palette::kBlush);
    for (float side : {-1.0f, 1.0f}) {
      mesh->Append(*eye, At(center + Vec3(side * 0.125f, -0.03f, 0.3f), {1, 0, 0, 0}, {1, 1.3f, 0.6f}));
      mesh->Append(*cheek, At(center + Vec3(side * 0.2f, -0.14f, 0.25f), {1, 0, 0, 0}, {1, 0.65f, 0.5f}));
    }
    auto shadow = std::make_shared<eng::Mesh>();
    shadow->Append(*MeshBuilder::Sphere(kHeadRadius + 0.02f, 8, 5), At(center));
    mesh->shadowMesh = Named(shadow, "FigureHeadShadow");
    mesh->name = "FigureHead";
    return mesh;
  });
}

/// A dome over the top of the head, a peak to the front and a button on top, all white for the tint.
std::shared_ptr<eng::Mesh> CapMesh() {
  return Shared<eng::Mesh>("content.mesh.figure.cap", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    const float radius = kHeadRadius + 0.025f;
    const float rim = kHeadCenter + 0.09f;
    eng::Mesh dome;
    MeshBuilder::AddPatch(dome, 14, 4, [&](float u, float v) {
      float around = u * 2 * eng::kPi;
      float up = v * eng::kPi * 0.5f;
      Vec3 normal(std::cos(around) * std::cos(up), std::sin(up), std::sin(around) * std::cos(up));
      return eng::Vertex{
          Vec3(0, rim, 0) + normal * Vec3(radius, radius * 0.92f, radius), normal, {u, v}, eng::Color(1)};
    });
    mesh->Append(dome);
    // The peak tips up a little, so that the face shows from above.
    const eng::Mat4 peak = At({0, rim + 0.02f, 0.25f}, eng::Euler(-12, 0, 0), {1.05f, 1, 0.85f});
    mesh->Append(*MeshBuilder::Cylinder(0.26f, 0.05f, 12), peak);
    mesh->Append(*MeshBuilder::Sphere(0.06f, 6, 4), At({0, rim + radius * 0.92f, 0}));
    // The head's shadow holds the dome; only the peak reaches past it.
    auto shadow = std::make_shared<eng::Mesh>();
    shadow->Append(*MeshBuilder::Box({0.52f, 0.05f, 0.52f}), peak);
    mesh->shadowMesh = Named(shadow, "FigureCapShadow");
    mesh->name = "FigureCap";
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> HandMesh() {
  return Shared<eng::Mesh>("content.mesh.figure.hand", [] {
    auto mesh = MeshBuilder::Sphere(kHandRadius, 8, 6, palette::kSkin);
    mesh->shadowMesh = Named(MeshBuilder::Sphere(kHandRadius, 6, 3), "FigureHandShadow");
    return mesh;
  });
}

}  // namespace

FigureModel BuildFigure(eng::SceneObject& root, const eng::Color& teamColor) {
  const auto toy = materials::Toy();
  FigureModel figure;
  figure.body = &AddPivot(root, "Figure", {-kFigureSideStep, 0, 0});
  figure.body->transform().SetLocalScale(eng::Vec3(kScale));
  eng::SceneObject& body = *figure.body;
  AddPart(body, "Legs", LegsMesh(), toy);

  figure.torso = &AddPivot(body, "Torso", {0, kHip, 0});
  AddPart(*figure.torso, "Body", TorsoMesh(), toy).tint = teamColor;
  figure.head = &AddPivot(*figure.torso, "Head", {0, kNeck, 0});
  AddPart(*figure.head, "Face", HeadMesh(), toy);
  AddPart(*figure.head, "Cap", CapMesh(), toy).tint = teamColor;

  figure.leftHand = &AddPart(body, "LeftHand", HandMesh(), toy, {-0.47f, 0.72f, 0.06f}).object();
  figure.rightHand = &AddPart(body, "RightHand", HandMesh(), toy, {0.47f, 0.72f, 0.06f}).object();

  figure.animator = &body.AddComponent<eng::Animator>();
  figure.animator->controller = FigureController();
  figure.hands = &body.AddComponent<eng::Rig>();
  return figure;
}

void HoldBall(FigureModel& figure, eng::SceneObject& ballPoint) {
  // Under the ball and a little behind it, whether or not the launcher has tipped the point up;
  // the hand sinks a little into the ball, as fingers would wrap it.
  auto& grip = AddPivot(ballPoint, "Grip", {0.04f, -0.2f, -0.2f});
  figure.hands->Add(*figure.rightHand, grip, 1, 0);
}

}  // namespace content
