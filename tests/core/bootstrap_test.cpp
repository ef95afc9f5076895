/*
 * Boots the engine with the core's start hooks and checks, phase by phase, which objects exist and
 * which state the core reports. The state goes from Unknown through Starting to LoadedWaitSystems
 * during the boot, and reaches LoadedAllSystems only when the test asks for it. That state is read
 * and set through static functions, so the second test can place the core in a state without
 * booting at all.
 */
#include <gtest/gtest.h>

#include "core/async/quib_main_thread_dispatcher.h"
#include "core/base/quib_root_for_singletons.h"
#include "core/scenes/quib_scene_manager.h"
#include "core/startup/quib_game_core.h"
#include "support/engine_run.h"

namespace {

using core::QuibGameCore;
using CoreState = QuibGameCore::CoreState;

// Keeps the order of the children, so comparing the result checks their order as well as their
// names.
std::vector<std::string> ChildNames(const eng::Transform& parent) {
  std::vector<std::string> names;
  for (auto* child : parent.children()) names.push_back(child->object().name());
  return names;
}

// The core's hooks alone, with a boot scene and a splash, phase by phase.
TEST(Bootstrap, HooksAndTheBootSceneBuildTheFrameworkOnce) {
  eng::EngineConfig config;
  config.debugBuild = false;
  test::EngineRun run(config, false);
  std::vector<std::string> seen;
  // The names are captured while the scene is being built, because more children arrive later: two
  // are expected here and six once Boot returns.
  run.engine.scenes().Register({"Boot", "", [&](eng::Scene&) {
                                  // Before the first scene: the persistent objects are there.
                                  auto* root = core::QuibRootForSingletons::Instance();
                                  seen = ChildNames(*root);
                                }});
  run.engine.scenes().Register({"[Quib]SplashScreen", "", [](eng::Scene&) {}});
  auto hooks = QuibGameCore::StartHooks();
  bool checkedEarliest = false;
  // The expectations inside this hook would pass unnoticed if it never ran, hence the flag that is
  // checked after the boot.
  hooks.push_back({eng::StartPhase::AfterAssembliesLoaded, [&] {
                     EXPECT_EQ(QuibGameCore::State(), CoreState::Starting);
                     EXPECT_FALSE(QuibGameCore::isDebugBuild());
                     checkedEarliest = true;
                   }});
  // Before the boot, asking for the instance gives null and also logs an error, which the test
  // expects.
  EXPECT_EQ(QuibGameCore::State(), CoreState::Unknown);
  EXPECT_EQ(QuibGameCore::Instance(), nullptr);
  EXPECT_TRUE(run.log.ErrorContains("QuibGameCore Instance null"));
  run.engine.Boot(hooks);
  EXPECT_TRUE(checkedEarliest);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"[Quib] Quib.QuibCore.Scripts.QuibAsync.Threads.QuibMainThreadDispatcherPlayMode",
                                      "[Quib] Quib.QuibCore.Scripts.QuibUpdateLoop"}));
  EXPECT_EQ(QuibGameCore::State(), CoreState::LoadedWaitSystems);
  EXPECT_EQ(ChildNames(*core::QuibRootForSingletons::Instance()).size(), 6u);

  QuibGameCore::SetLoadedAllSystems();
  // The second call shows that repeating the request leaves the state as it is.
  QuibGameCore::SetLoadedAllSystems();
  EXPECT_EQ(QuibGameCore::State(), CoreState::LoadedAllSystems);

  // The splash's arrival neither runs the boot steps again nor keeps the boot scene active.
  run.engine.Frame();
  EXPECT_EQ(run.engine.scenes().active()->name(), "[Quib]SplashScreen");
  // Still six: a second run of the boot steps would show up here as extra children.
  EXPECT_EQ(ChildNames(*core::QuibRootForSingletons::Instance()).size(), 6u);
  EXPECT_NE(QuibGameCore::Instance(), nullptr);
}

TEST(Bootstrap, LoadedAllSystemsNeedsTheSystemsFirst) {
  test::EngineRun run;
  QuibGameCore::SetState(CoreState::Starting);
  // The request is ignored from Starting, so the core cannot skip the stage in which it waits for
  // its systems.
  QuibGameCore::SetLoadedAllSystems();
  EXPECT_EQ(QuibGameCore::State(), CoreState::Starting);
}

}  // namespace
