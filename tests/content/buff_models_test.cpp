/*
 * Builds the buff models and the particle bursts in a simulated engine and measures what they
 * leave in the scene. Buffs are stepped frame by frame while their world bounds are sampled,
 * multipliers are compared by the mesh they carry, and bursts are run until they die out. The
 * builders add their parts below the root passed in, so bounds, shadows and particle systems are
 * gathered from that root downwards.
 */
#include "content/models/buffs/buff_models.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "content/models/buffs/bob.h"
#include "content/models/buffs/glyphs.h"
#include "content/models/effects/particle_effects.h"
#include "content_fixture.h"
#include "engine/render/effects/particle_system.h"

namespace content_test {
namespace {

using BuffModelsTest = ContentTest;

TEST_F(BuffModelsTest, EveryBuffFloatsOverItsBlockAndBobs) {
  const std::vector<std::pair<std::string, std::function<eng::SceneObject&(eng::SceneObject&)>>> buffs = {
      {"bomb", content::BuildBomb},
      {"x2", [](eng::SceneObject& root) -> eng::SceneObject& { return content::BuildMultiplier(root, 2); }},
      {"x10", [](eng::SceneObject& root) -> eng::SceneObject& { return content::BuildMultiplier(root, 10); }},
      {"spring", content::BuildSpring},
      {"coins", content::BuildCoinStack},
  };
  for (const auto& [name, build] : buffs) {
    auto& root = Root(name.c_str());
    auto& model = build(root);
    ASSERT_NE(model.GetComponent<content::Bob>(), nullptr) << name;
    // Extreme starting values let the first sampled frame replace both, so the range comes from
    // measured frames alone.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int frame = 0; frame < 100; ++frame) {
      engine.Frame();
      eng::RenderBounds box = Bounds(root);
      ASSERT_GE(box.min.y, 0) << name;  // never sinks into its block
      lowest = std::min(lowest, box.min.y);
      highest = std::max(highest, box.min.y);
    }
    EXPECT_LT(lowest, 0.3f) << name;
    // A model standing still at a legal height would pass the checks above; only a swing of more
    // than 0.1 shows that it moves.
    EXPECT_GT(highest - lowest, 0.1f) << name;
    eng::RenderBounds box = Bounds(root);
    EXPECT_LT(box.max.x - box.min.x, 1.25f) << name;
    EXPECT_TRUE(CastsShadows(root)) << name;
  }
}

TEST_F(BuffModelsTest, EachMultiplierHasItsOwnFigures) {
  // Meshes are told apart by address, so two ball counts sharing one would leave fewer than six
  // entries.
  std::set<const eng::Mesh*> meshes;
  for (int balls : {2, 3, 4, 5, 8, 10}) {
    auto& model = content::BuildMultiplier(Root(), balls);
    meshes.insert(model.GetComponentInChildren<eng::MeshRenderer>()->mesh.get());
  }
  EXPECT_EQ(meshes.size(), 6u);
  // Two figures are wider than one, and unknown characters leave a gap but no bars.
  EXPECT_GT(content::TextWidth("x10", 1), content::TextWidth("x2", 1));
  eng::Mesh text;
  content::AppendText(text, "?", 1, eng::Mat4(1), eng::Color(1));
  EXPECT_EQ(text.triangleCount(), 0u);
}

TEST_F(BuffModelsTest, BurstsPlayAtOnceWhenBuiltOutsideATemplate) {
  auto& splash = Root("Splash");
  content::BuildSplash(splash, content::Side::Rival);
  auto& burst = Root("Burst");
  content::BuildBombBurst(burst, content::Side::Player);
  auto& confetti = Root("Confetti");
  content::BuildConfetti(confetti);
  engine.RunFrames(2);
  for (auto* root : {&splash, &burst, &confetti}) {
    int particles = 0;
    for (auto* system : root->GetComponentsInChildren<eng::ParticleSystem>()) particles += system->particleCount();
    EXPECT_GT(particles, 10) << root->name();
  }
  // This is simulated time, and it has to outlast the slowest burst. A system that loops would
  // still be alive here and fail.
  engine.RunFor(5.5);
  for (auto* root : {&splash, &burst, &confetti}) {
    for (auto* system : root->GetComponentsInChildren<eng::ParticleSystem>())
      EXPECT_FALSE(system->IsAlive()) << root->name();
  }
}

}  // namespace
}  // namespace content_test
