/*
 * Builds a slingshot from a plinth, a tinted fork, a pouch and a band line. BuildSlingshot adds
 * these parts to the root, then a SlingBand that gets the fork tips, the pouch and the line, and
 * moves the last two in its late handler. The returned band has no ball point yet; until the
 * caller sets one, the pouch hangs between the tips.
 */
#include "content/models/launchers/slingshot_model.h"

#include <cmath>

#include "content/models/launchers/sling_band.h"
#include "content/models/materials.h"
#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shared.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/resources/mesh_builder.h"

namespace content {
namespace {

using eng::MeshBuilder;
using eng::Vec3;

// The spread and the angle describe the same arms and must change together: at 28 degrees an arm
// moves 0.5 sideways over a rise of about 0.94.
constexpr float kForkBase = 1.2f;
constexpr float kForkSpread = 0.5f;
constexpr float kSpreadAngle = 28.0f;

std::shared_ptr<eng::Mesh> PlinthMesh() {
  return Shared<eng::Mesh>("content.mesh.slingshot.plinth", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->Append(*MeshBuilder::RoundedBox({0.9f, 0.22f, 0.9f}, 0.08f, 2, palette::kWood), At({0, 0.11f, 0}));
    // Centred at 0.27 with a height of 0.1, the collar starts at 0.22, right on the plinth's top.
    mesh->Append(*MeshBuilder::Cylinder(0.2f, 0.1f, 16, palette::kWoodDark), At({0, 0.27f, 0}));
    mesh->name = "SlingshotPlinth";
    return mesh;
  });
}

/// The Y: handle, two arms leaning apart, knobs on their tips; white for the side's tint.
std::shared_ptr<eng::Mesh> FrameMesh() {
  return Shared<eng::Mesh>("content.mesh.slingshot.frame", [] {
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->Append(*MeshBuilder::Capsule(0.12f, kForkBase - 0.2f, 14), At({0, 0.2f + (kForkBase - 0.2f) * 0.5f, 0}));
    mesh->Append(*MeshBuilder::Sphere(0.17f, 14, 10), At({0, kForkBase, 0}));
    // The arm is the slanted side of a triangle whose upright is the rise from the fork's base to
    // its tips.
    const float arm = (kSlingshotHeight - kForkBase) / std::cos(kSpreadAngle * eng::kDegToRad);
    auto armMesh = MeshBuilder::Capsule(0.1f, arm, 12);
    auto knob = MeshBuilder::Sphere(0.13f, 12, 8);
    for (float side : {-1.0f, 1.0f}) {
      // A negative turn about z tips the arm toward +x, so the sign is flipped to lean each arm to
      // its own side.
      eng::Quat lean = eng::Euler(0, 0, -side * kSpreadAngle);
      Vec3 middle(side * kForkSpread * 0.5f, (kForkBase + kSlingshotHeight) * 0.5f, 0);
      mesh->Append(*armMesh, At(middle, lean));
      mesh->Append(*knob, At({side * kForkSpread, kSlingshotHeight, 0}));
    }
    mesh->name = "SlingshotFrame";
    return mesh;
  });
}

std::shared_ptr<eng::Mesh> PouchMesh() {
  return Shared<eng::Mesh>("content.mesh.slingshot.pouch", [] {
    auto mesh = MeshBuilder::RoundedBox({0.4f, 0.14f, 0.07f}, 0.03f, 2, palette::kInk);
    mesh->name = "SlingshotPouch";
    return mesh;
  });
}

}  // namespace

SlingBand& BuildSlingshot(eng::SceneObject& root, const eng::Color& teamColor) {
  const auto toy = materials::Toy();
  AddPart(root, "Plinth", PlinthMesh(), toy);
  AddPart(root, "Frame", FrameMesh(), toy).tint = teamColor;
  auto& pouch = AddPart(root, "Pouch", PouchMesh(), toy);

  auto& bandObject = AddPivot(root, "Band");
  auto& line = bandObject.AddComponent<eng::LineRenderer>();
  line.material = materials::UnlitOpaque();
  line.width = 0.07f;
  line.color = eng::Gradient::Constant(palette::kInk);

  auto& band = root.AddComponent<SlingBand>();
  // The same points as the knobs' centres in FrameMesh, so that the band ends inside them.
  // SlingBand reads them in its own object's space, which is why it sits on the root.
  band.leftTip = {-kForkSpread, kSlingshotHeight, 0};
  band.rightTip = {kForkSpread, kSlingshotHeight, 0};
  band.pouch = &pouch.object();
  band.band = &line;
  return band;
}

}  // namespace content
