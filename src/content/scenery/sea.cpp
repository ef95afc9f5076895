#include "content/scenery/sea.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/models/palette.h"
#include "content/models/parts.h"
#include "content/models/shapes.h"
#include "content/models/shared.h"
#include "engine/render/resources/mesh_builder.h"
#include "engine/render/resources/texture.h"

namespace content {
namespace {

constexpr float kSize = 260;
const eng::Vec3 kCenter{0, kSeaLevel, -8};
// Where any window shape can look, the swell is sampled finely enough not to alias; further out the
// quads grow by half a step each, since they are small on screen and lost in the fog.
constexpr float kStep = 2.5f;
constexpr float kGrowth = 1.5f;
constexpr float kFineHalfWidth = 45;
constexpr float kFineNear = -42;
constexpr float kFineFar = 48;
// Where the shading starts and ends along z: deep at the near side, shallow at the far one.
constexpr float kDeepZ = -48;
constexpr float kShallowZ = 30;
// Ripple marks repeat every this many units.
constexpr float kRippleTile = 13;
// The texture's mean brightness; the material's colour brings it back to one.
constexpr float kRippleBase = 0.8f;
// The open sea is drawn before the rest of the picture, and the renderer hands it to the driver at
// once: it is most of the picture's pixels in few triangles, so the driver shades it while the rest
// is still being recorded. The board, when it stands, hides the sea over a rectangle of x and z
// (its rim of sand reaching around it and below the troughs); that part is drawn after the rest,
// so that the depth test passes over it there. The rectangle's sides lie on the grid's stations.
constexpr int kOpenSeaQueue = -1;
constexpr int kUnderBoardQueue = 1;
constexpr float kUnderBoardHalfWidth = 7.5f;
constexpr float kUnderBoardNear = -22;
constexpr float kUnderBoardFar = 5.5f;

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

/// Stations from `low` to `high`, a step apart between `fineLow` and `fineHigh` and wider outside.
std::vector<float> Stations(float low, float high, float fineLow, float fineHigh) {
  std::vector<float> out;
  for (float at = fineLow; at < fineHigh; at += kStep) out.push_back(at);
  out.push_back(fineHigh);
  for (float step = kStep * kGrowth, at = fineHigh; at < high; step *= kGrowth)
    out.push_back(at = std::min(at + step, high));
  for (float step = kStep * kGrowth, at = fineLow; at > low; step *= kGrowth)
    out.insert(out.begin(), at = std::max(at - step, low));
  return out;
}

/// The open sea, or the part of it under the board.
std::shared_ptr<eng::Mesh> SeaMesh(bool underBoard) {
  return Shared<eng::Mesh>(underBoard ? "content.mesh.sea.under_board" : "content.mesh.sea", [underBoard] {
    const float half = kSize * 0.5f;
    const std::vector<float> xs = Stations(-half, half, -kFineHalfWidth, kFineHalfWidth);
    const std::vector<float> zs = Stations(-half, half, kFineNear - kCenter.z, kFineFar - kCenter.z);
    auto mesh = std::make_shared<eng::Mesh>();
    const int columns = static_cast<int>(xs.size()) - 1;
    const int rows = static_cast<int>(zs.size()) - 1;
    eng::MeshBuilder::AddPatch(*mesh, columns, rows, [&](float u, float v) {
      const float x = xs[static_cast<std::size_t>(std::lround(u * static_cast<float>(columns)))];
      const float z = zs[static_cast<std::size_t>(std::lround(v * static_cast<float>(rows)))];
      return eng::Vertex{{x, 0, z}, {0, 1, 0}, {x / kSize + 0.5f, z / kSize + 0.5f}, eng::colors::kWhite};
    });
    const auto under = [&](std::uint32_t index) {
      const eng::Vec3 world = mesh->vertices[index].position + kCenter;
      return std::abs(world.x) <= kUnderBoardHalfWidth + 1e-3f && world.z >= kUnderBoardNear - 1e-3f &&
             world.z <= kUnderBoardFar + 1e-3f;
    };
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
      const std::uint32_t* corners = &mesh->indices[i];
      if ((under(corners[0]) && under(corners[1]) && under(corners[2])) == underBoard)
        kept.insert(kept.end(), corners, corners + 3);
    }
    mesh->indices = std::move(kept);
    for (eng::Vertex& vertex : mesh->vertices) {
      const eng::Vec3 world = vertex.position + kCenter;
      // Deeper toward the camera and out to the sides, past the board's shallows.
      float depth = 1 - Smooth((world.z - kDeepZ) / (kShallowZ - kDeepZ));
      depth = std::clamp(depth + Smooth((std::abs(world.x) - 14) / 40) * 0.45f, 0.0f, 1.0f);
      vertex.color = glm::mix(palette::kSeaShallow, palette::kSeaDeep, depth);
    }
    mesh->Changed();
    mesh->name = underBoard ? "SeaUnderBoard" : "Sea";
    return mesh;
  });
}

/// A tile of a few light "~" marks, as the sun glints on ripples, on an even grey.
std::shared_ptr<eng::Texture> RippleTexture() {
  return Shared<eng::Texture>("content.texture.ripples", [] {
    constexpr int kPixels = 256;
    auto texture = std::make_shared<eng::Texture>(kPixels, kPixels, eng::TextureFormat::RGB24);
    struct Mark {
      float x, y, length;
    };
    const Mark marks[] = {{40, 60, 34}, {170, 30, 28}, {110, 150, 36}, {215, 200, 26}, {30, 215, 30}};
    for (int y = 0; y < kPixels; ++y) {
      for (int x = 0; x < kPixels; ++x) {
        float light = 0;
        for (const Mark& mark : marks) {
          // Distance to a short sine stroke, wrapped so that the tile repeats seamlessly.
          float dx = std::remainder(static_cast<float>(x) - mark.x, static_cast<float>(kPixels));
          float dy = std::remainder(static_cast<float>(y) - mark.y, static_cast<float>(kPixels));
          if (std::abs(dx) > mark.length * 0.5f + 3) continue;
          float along = std::clamp(dx / (mark.length * 0.5f), -1.0f, 1.0f);
          float curve = 3.2f * std::sin(along * eng::kPi);
          float distance = std::abs(dy - curve) + std::max(std::abs(dx) - mark.length * 0.5f, 0.0f);
          light = std::max(light, std::clamp(2.2f - distance, 0.0f, 1.0f));
        }
        const float value = kRippleBase + (1 - kRippleBase) * 0.9f * light;
        texture->SetPixel(x, y, {value, value, value, 1});
      }
    }
    texture->SetFilterMode(eng::FilterMode::Trilinear);
    texture->Apply();
    return texture;
  });
}

}  // namespace

std::shared_ptr<eng::Material> SeaMaterial(bool highQuality) {
  if (!highQuality) {
    return Shared<eng::Material>("content.material.sea.still", [] {
      auto material = std::make_shared<eng::Material>();
      material->name = "StillSea";
      material->specular = 0.45f;
      material->shininess = 36;
      material->renderQueue = kOpenSeaQueue;
      return material;
    });
  }
  return Shared<eng::Material>("content.material.sea", [] {
    auto material = std::make_shared<eng::Material>(eng::Color(eng::Vec3(1 / kRippleBase), 1));
    material->name = "Sea";
    material->mainTexture = RippleTexture();
    material->mainTextureScale = eng::Vec2(kSize / kRippleTile);
    material->textureScroll = {0.0016f, 0.0009f};
    material->specular = 0.45f;
    material->shininess = 36;
    material->wave = {0.09f, 0.085f, 1.1f};
    material->renderQueue = kOpenSeaQueue;
    return material;
  });
}

eng::MeshRenderer& BuildSea(eng::SceneObject& root) {
  auto& sea = AddPart(root, "Sea", SeaMesh(false), SeaMaterial(), kCenter);
  sea.castShadows = false;
  auto underBoardMaterial = Shared<eng::Material>("content.material.sea.under_board", [] {
    auto material = SeaMaterial()->Clone();
    material->renderQueue = kUnderBoardQueue;
    return material;
  });
  AddPart(root, "SeaUnderBoard", SeaMesh(true), underBoardMaterial, kCenter).castShadows = false;
  return sea;
}

std::shared_ptr<eng::Material> FoamMaterial() {
  return Shared<eng::Material>("content.material.foam", [] {
    auto material = std::make_shared<eng::Material>();
    material->name = "Foam";
    material->unlit = true;
    material->blend = eng::BlendMode::Transparent;
    return material;
  });
}

void AddShoreline(eng::Mesh& mesh, const eng::Vec2& center, const eng::Vec2& halfSize, float cornerRadius,
                  float shallowsWidth, float yaw) {
  // Above the highest swell, so that the waves never break through.
  const float y = kSeaLevel + 0.15f;
  eng::Mesh band;
  shapes::AddOutlineBand(band, halfSize, cornerRadius, 0, shallowsWidth, y, 3, [&](float v) {
    return eng::WithAlpha(palette::kShallows, 0.34f * (1 - Smooth((v - 0.6f) / 0.4f)));
  });
  shapes::AddOutlineBand(band, halfSize, cornerRadius, -0.05f, 0.55f, y + 0.01f, 4, [&](float v) {
    return eng::WithAlpha(palette::kWhite, 0.75f * std::sin(eng::kPi * std::sqrt(v)));
  });
  mesh.Append(band, At({center.x, 0, center.y}, eng::Euler(0, yaw, 0)));
}

}  // namespace content
