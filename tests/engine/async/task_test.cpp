/*
 * Checks how tasks start, finish, fail, get cancelled and change threads. A task runs at once up
 * to its first wait, and its later parts run when the engine is stepped or a completion is set.
 * Results reach whoever awaits or keeps the task; a discarded task reports its failure to the
 * scheduler's handler. The lambda bodies capture test locals by reference, so both the closure and
 * those locals must live until the coroutine is finished.
 */
#include "engine/async/task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/async/waits.h"
#include "engine/engine_fixture.h"

namespace {

struct Owner : eng::Component {
  int resumed = 0;
  eng::Task<> WaitAndCount() {
    co_await eng::Seconds{0.5};
    ++resumed;  // would touch freed memory if the owner were gone
  }
  eng::Task<int> Answer() {
    co_await eng::Seconds{0.5};
    co_return 42;
  }
};

using TaskTest = test::EngineTest;

TEST_F(TaskTest, RunsUpToItsFirstWaitAtOnce) {
  int steps = 0;
  auto body = [&]() -> eng::Task<> {
    ++steps;
    co_await eng::NextFrame();
    ++steps;
  };
  auto task = body();
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(task.done());
  engine.Frame();
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(task.done());
}

TEST_F(TaskTest, TaskWhoseOwnerDiesIsNeverResumed) {
  auto& owner = engine.CreateObject("Owner").AddComponent<Owner>();
  owner.WaitAndCount();  // fire and forget
  eng::Destroy(owner.object());
  engine.RunFor(1.0);
  EXPECT_EQ(engine.scheduler().liveCount(), 0u);  // its frame is gone too
  EXPECT_TRUE(errors.empty());
}

TEST_F(TaskTest, AwaitingATaskGivesItsResultOrItsCancellation) {
  auto& owner = engine.CreateObject("Owner").AddComponent<Owner>();
  int got = 0;
  bool cancelled = false;
  // This coroutine does not belong to the component, so it survives the owner's death and can
  // catch the cancellation of the task it awaits.
  auto awaitAnswer = [&](eng::Task<int> answer) -> eng::Task<> {
    try {
      got = co_await answer;
    } catch (const eng::TaskCancelled&) {
      cancelled = true;
    }
  };
  awaitAnswer(owner.Answer());
  engine.RunFor(0.6);
  EXPECT_EQ(got, 42);

  // The owner dies before the 0.5 s wait ends, so no second answer arrives; the await throws
  // TaskCancelled, and being caught it adds nothing to `errors`.
  awaitAnswer(owner.Answer());
  eng::Destroy(owner.object());
  engine.RunFor(0.6);
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TaskTest, UnobservedFailureIsReportedOnce) {
  std::vector<std::string> reported;
  engine.scheduler().unobservedHandler = [&](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      reported.emplace_back(e.what());
    }
  };
  // A lambda coroutine lives in its closure, so the closures are kept in variables.
  auto unobserved = []() -> eng::Task<> {
    co_await eng::NextFrame();
    throw std::runtime_error("nobody listens");
  };
  auto watched = []() -> eng::Task<> {
    co_await eng::NextFrame();
    throw std::runtime_error("someone listens");
  };
  unobserved();
  // Keeping the task is what makes its failure observed: the exception is stored and thrown by
  // result(), while the discarded task above goes to the handler.
  auto observed = watched();
  engine.RunFrames(2);
  EXPECT_THROW(observed.result(), std::runtime_error);
  EXPECT_EQ(reported, (std::vector<std::string>{"nobody listens"}));
}

TEST_F(TaskTest, CompletionResumesItsAwaiter) {
  eng::Completion<std::string> completion;
  std::string got;
  auto wait = [&]() -> eng::Task<> { got = co_await completion.task(); };
  auto waiter = wait();
  EXPECT_FALSE(waiter.done());
  // The waiter is resumed inside SetResult, so `got` is filled without running a frame.
  completion.SetResult("ready");
  EXPECT_EQ(got, "ready");
  completion.SetResult("ignored");  // only the first completion counts
  EXPECT_EQ(got, "ready");
}

TEST_F(TaskTest, ConditionIsTestedAtOnceThenEachFrame) {
  bool flag = true;
  int passed = 0;
  auto body = [&]() -> eng::Task<> {
    co_await eng::Until{[&] { return flag; }};
    ++passed;
    // The first Until passed without a frame because the flag was already true. Clearing it here
    // makes the second one wait, through three frames, until the test sets the flag again.
    flag = false;
    co_await eng::Until{[&] { return flag; }};
    ++passed;
  };
  body();
  EXPECT_EQ(passed, 1);
  engine.RunFrames(3);
  EXPECT_EQ(passed, 1);
  flag = true;
  engine.Frame();
  EXPECT_EQ(passed, 2);
}

using ThreadsTaskTest = test::EngineTest;

// Bodies started on worker threads continue on the main thread, in the next task phase.
TEST_F(ThreadsTaskTest, SwitchToTheMainThread) {
  constexpr int kWorkers = 4;
  constexpr int kPerWorker = 50;
  const auto mainId = std::this_thread::get_id();
  // Atomic because four threads add to it at the same time, 200 times in all.
  std::atomic<int> started{0};
  int finishedOnMain = 0;  // main thread only
  auto body = [&]() -> eng::Task<> {
    started++;
    co_await eng::SwitchToMainThread{};
    if (std::this_thread::get_id() == mainId) ++finishedOnMain;
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&] {
      // All workers share the one `body` closure, which outlives them because they are joined
      // below. Forget gives up the task, as nobody on the worker waits for it.
      for (int i = 0; i < kPerWorker; ++i) body().Forget();
    });
  }
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(started, kWorkers * kPerWorker);
  // The workers have ended, yet no body has gone past its switch: the continuations wait for the
  // engine. One frame then resumes all 200.
  EXPECT_EQ(finishedOnMain, 0);
  engine.Frame();
  EXPECT_EQ(finishedOnMain, kWorkers * kPerWorker);
}

}  // namespace
