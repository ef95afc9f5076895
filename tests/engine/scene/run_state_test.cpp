/*
 * Checks that state made on demand belongs to one engine, and that a registered scene answers to
 * several spellings. Destructors write to a global list, which can still be read once the engine
 * has gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

std::vector<std::string> gDestroyed;

struct First {
  int value = 0;
  ~First() { gDestroyed.push_back("first"); }
};
struct Second {
  ~Second() { gDestroyed.push_back("second"); }
};

TEST(RunState, EachEngineStartsAfreshAndDestroysNewestFirst) {
  gDestroyed.clear();
  {
    eng::Engine engine{eng::EngineConfig{}};
    engine.State<First>().value = 7;
    // Made after First, so it has to be destroyed before it.
    engine.State<Second>();
    EXPECT_EQ(&engine.State<First>(), &engine.State<First>());
  }
  EXPECT_EQ(gDestroyed, (std::vector<std::string>{"second", "first"}));
  eng::Engine again{eng::EngineConfig{}};
  EXPECT_EQ(again.State<First>().value, 0);
}

TEST(Scenes, ABuildSceneIsFoundByNameOrPathWithOrWithoutItsEnding) {
  eng::Engine engine{eng::EngineConfig{}};
  engine.scenes().Register({"Arena", "levels/Arena.scene", [](eng::Scene&) {}});
  auto& scenes = engine.scenes();
  EXPECT_TRUE(scenes.InBuild("Arena"));
  EXPECT_TRUE(scenes.InBuild("levels/Arena.scene"));
  EXPECT_TRUE(scenes.InBuild("levels/Arena"));
  // A path cut short must not match, so the look-up is no prefix search.
  EXPECT_FALSE(scenes.InBuild("levels/Aren"));
  EXPECT_NE(scenes.LoadAsync("levels/Arena"), nullptr);
}

}  // namespace
