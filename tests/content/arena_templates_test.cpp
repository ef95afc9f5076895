#include <map>
#include <set>
#include <vector>

#include "content/game/arena_data.h"
#include "content_fixture.h"
#include "core/collections/extension_list.h"
#include "game/buffs/buff_multiplier.h"
#include "game/buffs/pool_manager.h"

namespace content_test {
namespace {

using ArenaTemplatesTest = ContentTest;

/// The balls a multiplier throws, 0 for another buff.
int FactorOf(const eng::SceneObject& buff) {
  const auto* multiplier = buff.GetComponent<game::BuffMultiplier>();
  return multiplier ? static_cast<int>(multiplier->_multiplier) : 0;
}

// The pool hands objects out by template name, so only a name of its own lets the template drawn
// decide the factor once objects of the others wait in the pool.
TEST_F(ArenaTemplatesTest, EveryBuffDrawnComesOutOfThePoolWithItsTemplatesFactor) {
  auto& data = Root("GameData").AddComponent<content::ArenaData>(content::ArenaValues{});
  std::map<const eng::Template*, int> factors;
  std::set<int> multipliers;
  for (const auto& source : data.buffTemplates) {
    auto& fresh = engine.Instantiate(*source);
    factors[source.get()] = FactorOf(fresh);
    if (FactorOf(fresh) > 0) multipliers.insert(FactorOf(fresh));
    engine.Destroy(fresh);
  }
  EXPECT_EQ(multipliers, (std::set<int>{2, 3, 5}));

  // Spawns and completions interleave as in a match, so reused objects of every kind come back.
  std::vector<eng::SceneObject*> live;
  std::set<eng::SceneObject*> made;
  for (int draw = 0; draw < 300; ++draw) {
    const auto& source = core::ExtensionList::GetRandomItem(data.buffTemplates);
    auto& buff = game::PoolManager::GetPool(*source, eng::Vec3(0));
    ASSERT_EQ(FactorOf(buff), factors[source.get()]) << "draw " << draw << " of " << source->name();
    live.push_back(&buff);
    made.insert(&buff);
    while (live.size() > 3) {
      auto done = live.begin() + engine.random().Range(0, static_cast<int>(live.size()));
      game::PoolManager::SetPool(**done);
      live.erase(done);
    }
  }
  EXPECT_LT(made.size(), 30u) << "the pool reused its objects";
}

}  // namespace
}  // namespace content_test
