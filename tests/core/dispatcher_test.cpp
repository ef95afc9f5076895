/*
 * Checks that work handed to the dispatcher from other threads runs on the main thread, in order
 * and without loss. Workers only enqueue; the engine's frame drains the queue, so nothing is
 * recorded until the test calls Frame. Further tests cover actions that throw, actions that
 * enqueue more work, tasks that report the outcome, and coroutines that move between threads.
 * Workers are joined before their results are read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/async/quib_main_thread_dispatcher.h"
#include "engine/async/waits.h"
#include "support/engine_run.h"

namespace {

using core::QuibMainThreadDispatcherPlayMode;

// Tests of work handed over from other threads; they must stay clean under ThreadSanitizer.
class ThreadsDispatcher : public ::testing::Test {
 protected:
  // The instance is looked up here on the main thread, so workers only use the stored pointer.
  ThreadsDispatcher() {
    run.Open();
    dispatcher = QuibMainThreadDispatcherPlayMode::Instance();
  }
  bool OnMain() { return run.engine.scheduler().OnMainThread(); }
  // Has no lock: it is written only by actions and routines while the main thread runs a frame,
  // and read between frames.
  std::vector<std::string> calls;
  test::EngineRun run;
  QuibMainThreadDispatcherPlayMode* dispatcher = nullptr;
};

TEST_F(ThreadsDispatcher, ActionsFromWorkersRunOnTheMainThreadInOrder) {
  dispatcher->Enqueue([&] { calls.push_back("main before"); });
  // The loop counter is captured by copy, because the actions run after the loop has ended.
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i)
      dispatcher->Enqueue([&, i] { calls.push_back(OnMain() ? "main " + std::to_string(i) : "worker"); });
  });
  worker.join();
  // Even the action enqueued from the main thread waits for the frame instead of running on the
  // spot.
  EXPECT_TRUE(calls.empty());
  run.engine.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"main before", "main 0", "main 1", "main 2"}));
}

TEST_F(ThreadsDispatcher, ManyWorkersAtOnceLoseNothing) {
  std::atomic<int> ran{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) {
    workers.emplace_back([&] {
      for (int i = 0; i < 250; ++i) dispatcher->Enqueue([&] { ran.fetch_add(1); });
    });
  }
  // How many actions these frames catch varies from run to run. The frame after the joins collects
  // the rest, so the total is 4 * 250 = 1000 either way.
  for (int frame = 0; frame < 5; ++frame) run.engine.Frame();  // drains while they enqueue
  for (auto& worker : workers) worker.join();
  run.engine.Frame();
  EXPECT_EQ(ran.load(), 1000);
}

// The throwing action has already left the queue, so the next frame goes on with C and does not
// repeat B.
TEST_F(ThreadsDispatcher, AFailingActionEndsTheDrainAndTheRestWait) {
  dispatcher->Enqueue([&] { calls.push_back("A"); });
  dispatcher->Enqueue([&] {
    calls.push_back("B");
    throw std::runtime_error("B failed");
  });
  dispatcher->Enqueue([&] { calls.push_back("C"); });
  run.engine.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(run.log.ErrorContains("B failed"));
  run.engine.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

// The drain does not stop at the actions that were waiting when it began, and Enqueue has to be
// callable from inside a running action.
TEST_F(ThreadsDispatcher, AnActionMayEnqueueAnotherForTheSameDrain) {
  dispatcher->Enqueue([&] {
    calls.push_back("outer");
    dispatcher->Enqueue([&] { calls.push_back("inner"); });
  });
  run.engine.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(ThreadsDispatcher, EnqueueAsyncCompletesOrFailsWithTheAction) {
  // Assigned by the worker and read here only after the join, which orders the two accesses.
  eng::Task<bool> succeeded;
  eng::Task<bool> failed;
  std::thread worker([&] {
    succeeded = dispatcher->EnqueueAsync([&] { calls.push_back("ran"); });
    failed = dispatcher->EnqueueAsync([] { throw std::runtime_error("async failed"); });
  });
  worker.join();
  run.engine.Frame();
  ASSERT_TRUE(succeeded.done());
  EXPECT_TRUE(succeeded.result());
  ASSERT_TRUE(failed.done());
  // The exception is kept in the task and thrown again by result(); unlike one from a plain
  // action, it is not logged.
  EXPECT_THROW(failed.result(), std::runtime_error);
  EXPECT_EQ(calls, std::vector<std::string>{"ran"});
  EXPECT_TRUE(run.log.errors.empty());
}

TEST_F(ThreadsDispatcher, ARoutineFromAWorkerBelongsToTheDispatcher) {
  std::thread worker([&] {
    // The list is passed as a parameter, not captured: captures live in the lambda object, a
    // temporary that is gone before the routine resumes, while parameters are kept in the
    // coroutine's frame.
    dispatcher->Enqueue([](std::vector<std::string>& out) -> eng::Routine {
      out.push_back("first step");
      co_await eng::NextFrame();
      out.push_back("second step");
    }(calls));
  });
  worker.join();
  run.engine.Frame();
  EXPECT_EQ(calls, std::vector<std::string>{"first step"});
  run.engine.Frame();
  EXPECT_EQ(calls.back(), "second step");
}

/// Resumes the awaiting coroutine on a thread of its own, as a platform's completion may.
struct ResumeOnWorker {
  std::thread* worker;
  // Always suspends, so the move to another thread takes place on each await.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    *worker = std::thread([handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};

TEST_F(ThreadsDispatcher, SwitchToMainThreadComesBackFromAWorker) {
  std::thread worker;
  std::atomic<bool> resumedOnWorker{false};
  bool endedOnMain = false;
  // The coroutine reaches its captures through this lambda object, so the lambda has to outlive
  // the task.
  auto body = [&]() -> eng::Task<> {
    co_await ResumeOnWorker{&worker};
    resumedOnWorker = !run.engine.scheduler().OnMainThread();
    co_await eng::SwitchToMainThread{};
    endedOnMain = run.engine.scheduler().OnMainThread();
  };
  auto task = body();
  // The worker ends once the coroutine suspends again at the switch. The rest runs only in the
  // next frame, which is why the task is not yet done here.
  worker.join();
  EXPECT_TRUE(resumedOnWorker);
  EXPECT_FALSE(task.done());
  run.engine.Frame();
  EXPECT_TRUE(task.done());
  EXPECT_TRUE(endedOnMain);
}

}  // namespace
