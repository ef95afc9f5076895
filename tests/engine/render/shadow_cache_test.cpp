/*
 * Checks which rectangles of a shadow map ShadowCache asks to have drawn again after a change. The
 * casters and their texel rectangles are written by hand, so nothing is rendered. The cache
 * remembers the previous call, so the tests first feed it a scene, then change one thing and look
 * at what Update returns. Small changes must give small patches; changed settings or a large
 * change must give the whole map.
 */
#include "engine/render/shadow_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/resources/mesh.h"

namespace {

using eng::ShadowCache;
using eng::TexelRect;

constexpr int kSize = 1024;
const TexelRect kWholeMap{0, 0, kSize, kSize};

// The matrix and the rectangle are independent here, so the caller moves both. The revision is
// copied at the time of the call, so a later edit of the mesh doesn't show in a caster made
// earlier.
ShadowCache::Caster At(const eng::Mesh& mesh, float x, TexelRect rect) {
  return {&mesh, mesh.revision(), glm::translate(eng::Mat4(1), {x, 0, 0}), rect};
}

// Samples one texel in four on each axis, so a 40 by 40 rectangle takes 100 probes. Several parts
// may cover the rectangle between them.
bool Covers(const std::vector<TexelRect>& parts, const TexelRect& rect) {
  for (int y = rect.y0; y < rect.y1; y += 4) {
    for (int x = rect.x0; x < rect.x1; x += 4) {
      const TexelRect texel{x, y, x + 1, y + 1};
      if (std::ranges::none_of(parts, [&](const TexelRect& part) { return part.Overlaps(texel); })) return false;
    }
  }
  return true;
}

class ShadowCacheTest : public ::testing::Test {
 protected:
  std::vector<TexelRect> Update(const std::vector<ShadowCache::Caster>& casters, float bias = 0) {
    return cache_.Update(light_, kSize, bias, casters);
  }

  ShadowCache cache_;
  eng::Mat4 light_{1};
  eng::Mesh still_;
  eng::Mesh moving_;
};

TEST_F(ShadowCacheTest, OnlyWhereACasterWasAndIsNowIsDrawnAgain) {
  std::vector<ShadowCache::Caster> scene = {At(still_, 0, {0, 0, 40, 40}), At(moving_, 5, {500, 500, 540, 540})};
  // With no earlier call to compare with, everything has to be drawn.
  EXPECT_EQ(Update(scene), std::vector{kWholeMap}) << "the first frame";
  EXPECT_TRUE(Update(scene).empty()) << "nothing changed";

  scene[1] = At(moving_, 6, {530, 600, 570, 640});
  const auto parts = Update(scene);
  EXPECT_TRUE(Covers(parts, {500, 500, 540, 540})) << "where it was";
  EXPECT_TRUE(Covers(parts, {530, 600, 570, 640})) << "where it is";
  int area = 0;
  for (const TexelRect& part : parts) {
    EXPECT_FALSE(part.Overlaps({0, 0, 40, 40})) << "the still caster's texels are kept";
    area += part.width() * part.height();
  }
  // The limit is 1024 * 1024 / 50 = 20971 texels. The old and new places take 1600 each, which
  // leaves room for parts that are somewhat larger than the casters.
  EXPECT_LT(area, kSize * kSize / 50);

  scene.pop_back();
  // The caster is no longer in the list, so its rectangle has to come from what the cache
  // remembers.
  EXPECT_TRUE(Covers(Update(scene), {530, 600, 570, 640})) << "a caster that went";
  eng::Mesh fresh;
  scene.push_back(At(fresh, 0, {100, 900, 120, 920}));
  EXPECT_TRUE(Covers(Update(scene), {100, 900, 120, 920})) << "a caster that came";
  fresh.Changed();
  // Mesh, matrix and rectangle are unchanged, so the revision is the only sign of the edit.
  scene.back().revision = fresh.revision();
  EXPECT_TRUE(Covers(Update(scene), {100, 900, 120, 920})) << "an edited mesh";
}

TEST_F(ShadowCacheTest, NewSettingsOrMostOfTheMapChangingDrawItWhole) {
  const std::vector<ShadowCache::Caster> scene = {At(still_, 0, {0, 0, 40, 40})};
  struct Case {
    const char* what;
    // Runs inside the loop, after the cache has settled on the plain scene, and makes one change.
    std::function<std::vector<TexelRect>()> update;
    TexelRect whole = kWholeMap;
  };
  const Case cases[] = {
      {"another light",
       [&] {
         light_[3][0] = 0.5f;
         return Update(scene);
       }},
      {"another bias", [&] { return Update(scene, 0.01f); }},
      {"another size", [&] { return cache_.Update(light_, kSize / 2, 0, scene); }, {0, 0, kSize / 2, kSize / 2}},
      {"lost texels",
       [&] {
         cache_.Forget();
         return Update(scene);
       }},
      {"moved in the shader",
       [&] {
         // Works on a copy, so the scene used by the other cases stays as it was.
         auto waving = scene;
         waving[0].animated = true;
         return Update(waving);
       }},
      {"most of the map",
       [&] {
         // Covers 700 of 1024 rows, about 68 percent of the map.
         return Update({At(moving_, 1, {0, 0, kSize, 700})});
       }},
  };
  for (const Case& c : cases) {
    // Undoes the light change of an earlier case. The first update may still redraw because of the
    // case before; the second leaves the cache with nothing pending.
    light_ = eng::Mat4(1);
    Update(scene);
    Update(scene);
    EXPECT_EQ(c.update(), std::vector{c.whole}) << c.what;
  }
}

}  // namespace
