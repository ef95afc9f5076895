/*
 * Exercises the static coroutine helpers, the coroutine queue and the asynchronous loader on
 * simulated frames. Routines and callbacks leave their mark in a list or a counter, and the tests
 * advance the engine by frames or seconds and then compare what was recorded. The helpers depend
 * on host objects, so the tests also cover the first use, when a host is created, and the time
 * after quitting, when none is available.
 */
#include <gtest/gtest.h>

#include "core/async/quib_async_loader.h"
#include "core/async/quib_coroutine.h"
#include "core/async/quib_coroutine_queue.h"
#include "core/async/quib_coroutines.h"
#include "engine/async/waits.h"
#include "support/engine_run.h"

namespace {

using core::QuibCoroutine;

class Coroutines : public ::testing::Test {
 protected:
  Coroutines() { run.Open(); }
  // Creating the routine runs none of it; the first entry appears when something starts it, which
  // the test after quitting relies on. The name is taken by value so that it lives in the
  // coroutine's frame across the wait.
  eng::Routine Step(std::string name, int frames, bool fail = false) {
    calls.push_back(name + " starts");
    co_await eng::Frames{frames};
    if (fail) throw std::runtime_error(name + " failed");
    calls.push_back(name + " ends");
  }
  // Declared before the engine run and so destroyed after it, which keeps the list alive for any
  // routine the engine still holds.
  std::vector<std::string> calls;
  test::EngineRun run;
};

TEST_F(Coroutines, StartingARoutineMakesTheHostOnTheSpot) {
  QuibCoroutine::StartRoutine(Step("a", 1));
  auto* host = core::QuibCoroutines::Instance();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->transform().parent(), nullptr);
  // The routine has already run up to its first wait, before any frame has passed.
  EXPECT_EQ(calls, std::vector<std::string>{"a starts"});
  run.engine.RunFrames(2);
  EXPECT_EQ(calls.back(), "a ends");
}

// Queued routines never overlap, and one that fails does not stop those behind it.
TEST_F(Coroutines, TheQueueRunsRoutinesOneAfterAnotherPastAFailure) {
  core::QuibCoroutineQueue::InstantiateSingleton(true);
  QuibCoroutine::AddCoroutineToQueue(Step("first", 2));
  QuibCoroutine::AddCoroutineToQueue(Step("broken", 1, true));
  QuibCoroutine::AddCoroutineToQueue(Step("last", 1));
  // The waits add up to 2 + 1 + 1 = 4 frames; ten leave room for the queue to move from one
  // routine to the next.
  run.engine.RunFrames(10);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"first starts", "first ends", "broken starts", "last starts", "last ends"}));
  EXPECT_TRUE(run.log.ErrorContains("broken failed"));
}

// Once the application closes, the hosts are gone for `Instance`: nothing starts, and a
// routine queued then stays in the queue, whose loop has ended.
TEST_F(Coroutines, AfterQuitNothingStartsAndAQueuedRoutineNeverRuns) {
  core::QuibCoroutines::InstantiateSingleton(true);
  core::QuibCoroutineQueue::InstantiateSingleton(true);
  // Fetched before quitting, because Instance no longer returns the queue afterwards and the test
  // still needs to count what it holds.
  auto* queue = core::QuibCoroutineQueue::Instance();
  core::QuibCoroutines::Instance()->OnQuit();
  queue->OnQuit();
  run.engine.Frame();

  int fired = 0;
  EXPECT_FALSE(QuibCoroutine::StartRoutine(Step("late", 1)).running());
  // Stopping an empty handle without a host has to do nothing rather than fail.
  QuibCoroutine::Stop({});
  EXPECT_FALSE(QuibCoroutine::WaitForEndOfFrame([&] { ++fired; }).running());
  EXPECT_FALSE(QuibCoroutine::WaitForFixedUpdate([&] { ++fired; }).running());
  EXPECT_FALSE(QuibCoroutine::WaitForSeconds(0.1f, [&] { ++fired; }).running());
  EXPECT_FALSE(QuibCoroutine::WaitForSecondsRandom(0.1f, 0.2f, [&] { ++fired; }).running());
  QuibCoroutine::AddCoroutineToQueue(Step("queued", 1));
  // One second is longer than the longest delay requested above, 0.2 s, so a callback that had
  // been scheduled would have fired.
  run.engine.RunFor(1);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(calls.empty()) << ::testing::PrintToString(calls);
  EXPECT_EQ(queue->queued(), 1u);
}

TEST_F(Coroutines, DelayedActionsWaitForScaledTime) {
  int fired = 0;
  QuibCoroutine::WaitForSeconds(0.5f, [&] { ++fired; });
  // With the scale at 0 the two seconds add nothing to the delay. At scale 1 the 0.45 s falls
  // short of 0.5 s, and the further 0.1 s passes it.
  run.engine.time().SetScale(0);
  run.engine.RunFor(2);
  EXPECT_EQ(fired, 0);
  run.engine.time().SetScale(1);
  run.engine.RunFor(0.45);
  EXPECT_EQ(fired, 0);
  run.engine.RunFor(0.1);
  EXPECT_EQ(fired, 1);

  QuibCoroutine::WaitForEndOfFrame([&] { ++fired; });
  // Adds 10 rather than 1 so that a stopped callback that still ran would be visible: the total
  // would be 12 instead of 2.
  auto stopped = QuibCoroutine::WaitForFixedUpdate([&] { fired += 10; });
  QuibCoroutine::Stop(stopped);
  run.engine.Frame();
  EXPECT_EQ(fired, 2);
}

TEST_F(Coroutines, TheAsyncLoaderHandsOverACopyOrWarns) {
  run.engine.resources().Add("Box", std::make_shared<eng::Template>("Box", [](eng::SceneObject&) {}));
  std::vector<eng::SceneObject*> received;
  core::QuibAsyncLoader::LoadResourceAsync<eng::SceneObject>("Box",
                                                             [&](eng::SceneObject* made) { received.push_back(made); });
  core::QuibAsyncLoader::LoadResourceAsync<eng::SceneObject>("Nothing",
                                                             [&](eng::SceneObject* made) { received.push_back(made); });
  // Neither callback runs inside the call itself, not even the one for the missing path.
  EXPECT_TRUE(received.empty());
  run.engine.RunFrames(2);
  ASSERT_EQ(received.size(), 2u);
  ASSERT_NE(received[0], nullptr);
  EXPECT_EQ(received[0]->name(), "Box");
  // A missing resource still calls back, with null, so the caller is not left waiting; the warning
  // names the path.
  EXPECT_EQ(received[1], nullptr);
  EXPECT_EQ(run.log.warnings, std::vector<std::string>{"Resource not found at path: Nothing"});

  auto original = eng::Texture::Solid({1, 0, 0, 1}, 2, 2);
  run.engine.resources().Add("Red", original);
  std::shared_ptr<eng::Texture> copy;
  core::QuibAsyncLoader::LoadTexture("Red", [&](std::shared_ptr<eng::Texture> loaded) { copy = std::move(loaded); });
  run.engine.Frame();
  ASSERT_NE(copy, nullptr);
  // The receiver gets a texture object of its own with equal pixels, not the one held by the
  // resources.
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->GetPixels(), original->GetPixels());
}

}  // namespace
