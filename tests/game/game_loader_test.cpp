/*
 * Tests how the loader picks a level's scene, swaps it in and keeps the player's level and attempt
 * in the save. Scene builders, unload events and callbacks all write to one list of strings, so a
 * test can compare the full order of a swap. The settings singleton must have loaded its asset
 * before the loader is used, which the fixture sees to with one frame. Loads advance frame by
 * frame, so a test runs several frames before it reads the list.
 */
#include "game/game_loader.h"

#include <gtest/gtest.h>

#include "core/scenes/quib_scene_manager.h"
#include "core/settings/quib_game_settings.h"
#include "core/startup/quib_loader.h"
#include "support/engine_run.h"

namespace {

using game::GameLoader;

class GameLoaderTest : public ::testing::Test {
 protected:
  GameLoaderTest() {
    auto& scenes = run.engine.scenes();
    for (const char* name : {"JyGameLoaderScene", "Level1", "Level2", "Level3"}) {
      // Each builder only notes that it ran. The name is captured by value because the loop
      // variable is gone by the time the scene is built.
      scenes.Register({name, "", [this, name](eng::Scene&) { calls.push_back(std::string("built ") + name); }});
    }
    settings->name = "QuibGameSettings";
    settings->gameScenes = {"Level1", "Level2", "Level3"};
    run.engine.resources().Add("QuibGameSettings", settings);
    core::QuibSceneManager::Init();
    // Unload notes go to the same list as the builds, which puts both in one order.
    core::QuibSceneManager::SceneUnloadCompleted().Subscribe(
        [this](const std::string& name) { calls.push_back("unloaded " + name); });
    run.Open();
    core::QuibGameSettings::InstantiateSingleton(true);
    run.engine.Frame();  // the settings singleton starts and loads the asset
  }
  // Creates the loader and returns it. The stored level is read by the new instance, so a test
  // that changes the save must destroy the old loader first.
  GameLoader& Make() {
    GameLoader::InstantiateSingleton(true);
    return *GameLoader::Instance();
  }
  std::string Active() { return run.engine.scenes().active()->name(); }
  std::vector<std::string> calls;
  std::shared_ptr<core::QuibGameSettingsSo> settings = std::make_shared<core::QuibGameSettingsSo>();
  // Declared last and so destroyed first: the scene builders and the unload listener write to the
  // list above, which must still exist while the engine shuts down.
  test::EngineRun run;
};

// With no stored level the loader reports 1 and writes nothing. A stored 0 or -5 is also reported
// as 1, but this time the save is corrected.
TEST_F(GameLoaderTest, TheStoredLevelStartsAtOneAndIsMendedWhenBelow) {
  EXPECT_EQ(Make().CurrentUserGameLevel(), 1);
  EXPECT_FALSE(run.save->HasKey(GameLoader::CurrentUserGameLevelSaveKey));
  for (int stored : {0, -5}) {
    // The old loader has to be gone before the next Make; the frame lets the destruction take
    // effect.
    run.engine.Destroy(GameLoader::Instance()->object());
    run.engine.Frame();
    run.save->SetInt(GameLoader::CurrentUserGameLevelSaveKey, stored);
    EXPECT_EQ(Make().CurrentUserGameLevel(), 1);
    EXPECT_EQ(run.save->GetInt(GameLoader::CurrentUserGameLevelSaveKey), 1);
  }
}

TEST_F(GameLoaderTest, LevelsCycleThroughTheScenes) {
  auto& loader = Make();
  EXPECT_EQ(loader.GetSceneForLevelId(1), "Level1");
  EXPECT_EQ(loader.GetSceneForLevelId(3), "Level3");
  // Levels count from 1 and there are three scenes, so level 4 starts over with the first.
  EXPECT_EQ(loader.GetSceneForLevelId(4), "Level1");
}

// The loader scene opens first and closes last, so a scene is open throughout the swap. The
// callback comes after the loader scene has gone, with the new level already active.
TEST_F(GameLoaderTest, TheSwapGoesThroughTheLoaderSceneAndCallsBackLast) {
  auto& loader = Make();
  loader.LoadingLevel(2, [this] { calls.push_back("callback, active " + Active()); });
  run.engine.RunFrames(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"built JyGameLoaderScene", "built Level2", "unloaded JyGameLoaderScene",
                                             "callback, active Level2"}));

  // A game scene already open is replaced, even by one of the same name.
  calls.clear();
  loader.LoadingLevel(2, [this] { calls.push_back("callback"); });
  // One frame more than above, for the unloading of the old level.
  run.engine.RunFrames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"built JyGameLoaderScene", "unloaded Level2", "built Level2",
                                             "unloaded JyGameLoaderScene", "callback"}));
  EXPECT_EQ(Active(), "Level2");
}

TEST_F(GameLoaderTest, OnlyTheFirstOpenGameSceneIsUnloaded) {
  // Level3 is opened before Level1, though it comes later in the settings. Its unloading shows
  // that the order of opening decides, not the order of the list; Level1 stays open beside the new
  // level.
  core::QuibSceneManager::LoadAdditively("Level3");
  core::QuibSceneManager::LoadAdditively("Level1");
  run.engine.Frame();
  calls.clear();
  // The callback is optional: the swap runs to its end with null.
  Make().LoadingLevel(2, nullptr);
  run.engine.RunFrames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"built JyGameLoaderScene", "unloaded Level3", "built Level2",
                                             "unloaded JyGameLoaderScene"}));
  EXPECT_NE(core::QuibSceneManager::GetSceneIfOpen("Level1"), nullptr);
}

TEST_F(GameLoaderTest, TheHookIsSetByTheFirstPriorityAction) {
  // Registering only queues an action. The start hook stays empty until that action runs, which
  // the loop below does by hand.
  GameLoader::RegisterAtStartup();
  EXPECT_FALSE(core::QuibLoader::Lists().GameStartActionAfterLoadCores);
  for (auto& action : core::QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Snapshot()) action();
  ASSERT_TRUE(core::QuibLoader::Lists().GameStartActionAfterLoadCores);
  bool ready = false;
  // No test code has created the loader here; the hook's path brings it into being, loads the
  // level and then calls back.
  core::QuibLoader::Lists().GameStartActionAfterLoadCores([&] { ready = true; });
  run.engine.RunFrames(4);
  EXPECT_TRUE(ready);
  EXPECT_EQ(GameLoader::Instance()->object().name(), "[Quib] GameLoader");
}

// A list without scenes or a name the build lacks is named in an error line, and nothing
// waits for a load that cannot come.
TEST_F(GameLoaderTest, EmptyListsAndUnknownScenesAreReported) {
  auto& loader = Make();
  bool called = false;
  // The loader sees this change at once, since the test and the settings singleton share the same
  // asset.
  settings->gameScenes = {};
  loader.LoadingLevel(1, [&] { called = true; });
  EXPECT_EQ(loader.GetSceneForLevelId(1), "");
  settings->gameScenes = {"Arena"};
  loader.LoadingLevel(1, [&] { called = true; });
  run.engine.RunFrames(3);
  EXPECT_FALSE(called);
  // One error for each of the two load calls; the plain lookup between them logs nothing.
  ASSERT_EQ(run.log.errors.size(), 2u);
  EXPECT_NE(run.log.errors[0].find("gameScenes is empty"), std::string::npos);
  EXPECT_NE(run.log.errors[1].find("scene 'Arena' (for scene level 1) is not in the build list"), std::string::npos);
  // The scene name is checked before the swap begins, so the loader scene was not left open.
  EXPECT_EQ(core::QuibSceneManager::GetSceneIfOpen("JyGameLoaderScene"), nullptr);
}

// Moving on from level 1 saves level 2 with attempt 1; a restart then raises the attempt to 2.
// Both are saved within the call, before a frame runs.
TEST_F(GameLoaderTest, NextAndRestartSaveTheirCounts) {
  auto& loader = Make();
  loader.LoadNexLevel();
  EXPECT_EQ(run.save->GetInt(GameLoader::CurrentUserGameLevelSaveKey), 2);
  EXPECT_EQ(run.save->GetInt(GameLoader::CurrentUserGameLevelAttemptSaveKey), 1);
  loader.RestartCurrentLevel();
  EXPECT_EQ(run.save->GetInt(GameLoader::CurrentUserGameLevelAttemptSaveKey), 2);
}

}  // namespace
