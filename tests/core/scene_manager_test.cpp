/*
 * Drives the scene manager against a real engine run and checks when its callbacks fire. A plain
 * load or unload request only queues work, and the next engine frame performs it and answers the
 * callbacks. A request answered from the current state runs its callback inside the call itself.
 * The tests therefore record events in one shared list and compare it before and after each frame.
 * The manager is used through static calls, so the fixture registers the scenes, calls Init and
 * opens the run before each test.
 */
#include <gtest/gtest.h>

#include "core/scenes/quib_scene_manager.h"
#include "support/engine_run.h"

namespace {

using core::QuibSceneManager;

class SceneManager : public ::testing::Test {
 protected:
  SceneManager() {
    // These three have an empty path and can be requested by name only, while the two registered
    // below also carry a path that a request may match.
    for (const char* name : {"A", "B", "ab"}) run.engine.scenes().Register({name, "", [](eng::Scene&) {}});
    run.engine.scenes().Register({"Renamed", "levels/Arena.scene", [](eng::Scene&) {}});
    run.engine.scenes().Register({"Doubled", "aabb.scene", [](eng::Scene&) {}});
    // Init comes before Open so that the manager already listens when the first scene arrives; the
    // arrival-order test expects "Main" at the head of the list.
    QuibSceneManager::Init();
    run.Open();
  }
  int OpenCount(std::string_view name) {
    int count = 0;
    auto& scenes = run.engine.scenes();
    // Adds 1 for each open scene with this name, so two open copies of "A" give 2.
    for (std::size_t i = 0; i < scenes.count(); ++i) count += scenes.At(i).name() == name;
    return count;
  }
  std::vector<std::string> calls;  // before the engine, whose shutdown still reports scenes
  test::EngineRun run;
};

TEST_F(SceneManager, RequestsForOneNameShareOneLoadAndKeepTheirOrder) {
  QuibSceneManager::LoadAdditively("A", [&](eng::Scene& scene) { calls.push_back("first " + scene.name()); });
  QuibSceneManager::LoadAdditively("A");
  QuibSceneManager::LoadAdditively("A", [&](eng::Scene& scene) { calls.push_back("second " + scene.name()); });
  // Nothing may run inside the request itself; all three requests wait for the frame, where one
  // load serves them and the one without a callback is simply passed over.
  EXPECT_TRUE(calls.empty());
  run.engine.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"first A", "second A"}));
  EXPECT_EQ(OpenCount("A"), 1);
  EXPECT_FALSE(QuibSceneManager::IsLoadPending("A"));
}

TEST_F(SceneManager, AnOpenSceneAnswersAtOnceOnlyWhenAsked) {
  QuibSceneManager::LoadAdditively("A");
  run.engine.Frame();
  // The final true lets an already open scene answer, so the callback runs before the call returns
  // and nothing is loaded. The same request without it, below, loads a second copy and brings the
  // count to 2.
  QuibSceneManager::LoadAdditively(
      "A", [&](eng::Scene&) { calls.push_back("open"); }, true);
  EXPECT_EQ(calls, std::vector<std::string>{"open"});
  QuibSceneManager::LoadAdditively("A");
  run.engine.Frame();
  EXPECT_EQ(OpenCount("A"), 2);
}

TEST_F(SceneManager, UnloadsShareOneOperationAndAClosedNameAnswersAtOnce) {
  // "B" was never opened, so there is nothing to wait for: the callback runs at once and no
  // pending entry is left behind.
  QuibSceneManager::Unload("B", [&] { calls.push_back("not open"); });
  EXPECT_EQ(calls, std::vector<std::string>{"not open"});
  EXPECT_FALSE(QuibSceneManager::IsUnloadPending("B"));

  // The only open scene stays, so its unload fails and never reports done.
  QuibSceneManager::Unload("Main", [&] { calls.push_back("only scene"); });
  run.engine.Frame();
  EXPECT_EQ(calls, std::vector<std::string>{"not open"});
  EXPECT_EQ(OpenCount("Main"), 1);
  EXPECT_TRUE(run.log.ErrorContains("Main"));
  EXPECT_FALSE(QuibSceneManager::IsUnloadPending("Main"));

  QuibSceneManager::LoadAdditively("A");
  run.engine.Frame();
  QuibSceneManager::Unload("A", [&] { calls.push_back("one"); });
  // This joins the unload already under way. Both callbacks run in request order when it ends, and
  // the single open copy is gone.
  QuibSceneManager::Unload("A", [&] { calls.push_back("two"); });
  run.engine.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"not open", "one", "two"}));
  EXPECT_EQ(OpenCount("A"), 0);
}

TEST_F(SceneManager, APathRequestIsServedWhateverTheSceneIsCalled) {
  // The request gives the path without its ".scene" ending, and the callback receives a scene
  // whose name is "Renamed". The pending entry is cleared under the requested key, not under the
  // scene's name.
  QuibSceneManager::LoadAdditively("levels/Arena", [&](eng::Scene& scene) { calls.push_back(scene.name()); });
  run.engine.Frame();
  EXPECT_EQ(calls, std::vector<std::string>{"Renamed"});
  EXPECT_FALSE(QuibSceneManager::IsLoadPending("levels/Arena"));
}

// Each occurrence of the key is removed once: "ab" out of "aabb.scene" leaves "ab.scene", so
// the request waits for its own scene.
TEST_F(SceneManager, APathRequestRemovesTheKeyInOnePass) {
  // Loaded directly through the engine so that it arrives while the request for "ab" is pending.
  // Were it taken for a match, the list would hold "Doubled".
  run.engine.scenes().LoadAsync("Doubled", eng::LoadMode::Additive);
  QuibSceneManager::LoadAdditively("ab", [&](eng::Scene& scene) { calls.push_back(scene.name()); });
  run.engine.Frame();
  EXPECT_EQ(calls, std::vector<std::string>{"ab"});
}

TEST_F(SceneManager, ScenesAreRecordedInOrderOfArrival) {
  QuibSceneManager::LoadAdditively("B");
  run.engine.Frame();
  QuibSceneManager::LoadAdditively("A");
  run.engine.Frame();
  std::vector<std::string> names;
  for (auto* scene : QuibSceneManager::AdditiveScenes()) names.push_back(scene->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Main", "B", "A"}));
}

// A callback may ask for the very scene being reported: the request is new, not lost in the
// one being served, and the scene loads again.
TEST_F(SceneManager, ACallbackMayRequestTheSceneBeingReported) {
  QuibSceneManager::LoadAdditively("A", [&](eng::Scene&) {
    calls.push_back("loaded");
    // This inner request is queued while "A" is being reported, so it needs a second frame and a
    // second load, which leaves two copies open.
    QuibSceneManager::LoadAdditively("A", [&](eng::Scene&) { calls.push_back("again"); });
  });
  run.engine.Frame();
  EXPECT_EQ(calls, std::vector<std::string>{"loaded"});
  run.engine.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "again"}));
  EXPECT_EQ(OpenCount("A"), 2);
}

TEST_F(SceneManager, AFailingCallbackIsLoggedAndLaterRequestsStillLoad) {
  QuibSceneManager::LoadAdditively("A", [](eng::Scene&) { throw std::runtime_error("broken"); });
  // Shares the load with the throwing callback above and comes after it, so the exception ends the
  // round before this one runs. The name is free again afterwards, and the next request loads
  // normally.
  QuibSceneManager::LoadAdditively("A", [&](eng::Scene&) { calls.push_back("skipped"); });
  run.engine.Frame();
  EXPECT_TRUE(run.log.ErrorContains("broken"));
  EXPECT_TRUE(calls.empty());
  QuibSceneManager::LoadAdditively("A", [&](eng::Scene&) { calls.push_back("later"); });
  run.engine.Frame();
  EXPECT_EQ(calls, std::vector<std::string>{"later"});
}

TEST_F(SceneManager, ANameOutsideTheBuildIsNotLeftPending) {
  QuibSceneManager::LoadAdditively("Missing");
  EXPECT_TRUE(run.log.ErrorContains("Missing"));
  EXPECT_FALSE(QuibSceneManager::IsLoadPending("Missing"));
}

TEST_F(SceneManager, RelaysTheEnginesNotifications) {
  QuibSceneManager::SceneLoadCompleted().Subscribe(
      [&](const std::string& name, eng::LoadMode) { calls.push_back("+" + name); });
  QuibSceneManager::SceneUnloadCompleted().Subscribe([&](const std::string& name) { calls.push_back("-" + name); });
  QuibSceneManager::ActiveSceneChanged().Subscribe(
      [&](eng::Scene*, eng::Scene* next) { calls.push_back("*" + next->name()); });
  // Fixes the relay order. The load notice precedes the request's own callback, which makes "A"
  // active, giving "+A" then "*A". On unload the active scene moves back to "Main" before the
  // unload notice, giving "*Main" then "-A".
  QuibSceneManager::LoadAdditively("A", [](eng::Scene& scene) { eng::engine().scenes().SetActive(scene); });
  run.engine.Frame();
  QuibSceneManager::Unload("A");
  run.engine.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"+A", "*A", "*Main", "-A"}));
}

}  // namespace
