/*
 * Exercises the queue that calls behaviours once a frame, and the base class that holds back
 * enable and disable calls until the framework has started. A behaviour joins the queue as soon as
 * it is enabled and is only marked when disabled; the next frame first compacts the marked entries
 * away and then makes its calls. The tests read the queue through static accessors, so its order,
 * its pending removals and its capacity can be checked between frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/behaviors/quib_behavior_with_wait.h"
#include "core/behaviors/quib_test_update.h"
#include "core/behaviors/quib_update_loop.h"
#include "core/startup/quib_game_core.h"
#include "support/engine_run.h"

namespace {

using core::QuibTestUpdate;
using core::QuibUpdateLoop;

/// A behaviour whose frame call runs whatever the test gives it.
struct Scripted : core::QuibBehavior<Scripted>, core::IQuibBehaviorUpdate {
  void QuibUpdate() override {
    // Counted before the script runs, so a call that throws is counted too.
    ++calls;
    if (act) act();
  }
  int calls = 0;
  std::function<void()> act;
};

class UpdateLoop : public ::testing::Test {
 protected:
  UpdateLoop() {
    run.Open();
    QuibUpdateLoop::InstantiateSingleton(true);
  }
  template <typename T = QuibTestUpdate>
  T& Make(const char* name) {
    // The new behaviour is queued at once, without a frame in between; the capacity test relies on
    // this.
    return run.engine.CreateObject(name).AddComponent<T>();
  }
  // The names in the order in which the behaviours will be called.
  std::vector<std::string> Queue() {
    std::vector<std::string> names;
    for (int i = 0; i < QuibUpdateLoop::Count(); ++i) names.push_back(QuibUpdateLoop::At(i)->object().name());
    return names;
  }
  test::EngineRun run;
};

TEST_F(UpdateLoop, CompactionMovesTheLastLiveEntryIntoFreedSlots) {
  struct Case {
    std::vector<const char*> disabled;
    std::vector<std::string> left;
  };
  // With B marked, C moves from slot 2 into slot 1 and leaves A, C. With A and C marked, C is cut
  // from the tail and B moves into slot 0.
  for (const Case& c :
       {Case{{"B"}, {"A", "C"}}, Case{{"A", "C"}, {"B"}}, Case{{"C"}, {"A", "B"}}, Case{{"A", "B", "C"}, {}}}) {
    std::map<std::string, QuibTestUpdate*> made;
    for (const char* name : {"A", "B", "C"}) made[name] = &Make(name);
    for (const char* name : c.disabled) made[name]->SetEnabled(false);
    run.engine.Frame();
    EXPECT_EQ(Queue(), c.left);
    EXPECT_EQ(QuibUpdateLoop::CountForRemove(), 0);
    // The queue lives on from one case to the next, so it has to be empty again before the next
    // three behaviours join.
    for (auto& [name, behaviour] : made) run.engine.Destroy(behaviour->object());
    run.engine.RunFrames(2);
    EXPECT_EQ(QuibUpdateLoop::Count(), 0);
  }
  EXPECT_TRUE(run.log.errors.empty()) << ::testing::PrintToString(run.log.errors);
}

// However often a behaviour is disabled and enabled before a compaction, it keeps one entry
// and is called once a frame, with nothing logged.
TEST_F(UpdateLoop, ABehaviourKeepsOneEntryThroughDisableAndEnable) {
  auto& a = Make("A");
  for (int i = 0; i < 3; ++i) {
    a.SetEnabled(false);
    a.SetEnabled(true);
  }
  // Enabling again withdraws the pending removal instead of adding a second entry, so nothing is
  // left marked.
  EXPECT_EQ(QuibUpdateLoop::Count(), 1);
  EXPECT_EQ(QuibUpdateLoop::CountForRemove(), 0);
  run.engine.RunFrames(2);
  EXPECT_EQ(a.i, 2);
  a.SetEnabled(false);
  run.engine.Frame();
  EXPECT_EQ(QuibUpdateLoop::Count(), 0);
  a.SetEnabled(true);
  run.engine.Frame();
  EXPECT_EQ(a.i, 3);
  EXPECT_TRUE(run.log.errors.empty());
}

TEST_F(UpdateLoop, ADestroyedBehaviourIsNeverCalledAgain) {
  // The reference turns false once its object is destroyed, which limits the script below to a
  // single Destroy.
  eng::Ref<QuibTestUpdate> watched(Make("A"));
  auto& b = Make<Scripted>("B");
  b.act = [&] {
    if (watched) run.engine.Destroy(watched->object());
  };
  auto& c = Make("C");
  run.engine.RunFrames(3);
  EXPECT_FALSE(watched);
  // A's slot 0 is filled by C from the tail while B stays in slot 1. Compaction therefore does not
  // keep the order of joining, and callers cannot rely on it.
  EXPECT_EQ(Queue(), (std::vector<std::string>{"C", "B"}));
  EXPECT_EQ(c.i, 3);
  EXPECT_EQ(b.calls, 3);
}

TEST_F(UpdateLoop, CallsOfOnePassFollowWhatTheEarlierOnesDid) {
  auto& first = Make<Scripted>("first");
  auto& disabled = Make("disabled");
  auto* enabledLater = &Make("later");
  enabledLater->SetEnabled(false);
  run.engine.Frame();  // compaction drops "later"
  // Both changes happen in the middle of a pass: the disabled entry is only marked, and the newly
  // enabled one lies beyond the range this pass covers. Clearing act has to stay the last
  // statement, because it destroys the running closure with its captures.
  first.act = [&] {
    disabled.SetEnabled(false);
    enabledLater->SetEnabled(true);
    first.act = nullptr;
  };
  run.engine.Frame();
  EXPECT_EQ(disabled.i, 2);       // called in the pass that disabled it
  EXPECT_EQ(enabledLater->i, 0);  // first called in the next frame
  run.engine.Frame();
  EXPECT_EQ(disabled.i, 2);
  EXPECT_EQ(enabledLater->i, 1);
}

TEST_F(UpdateLoop, AFailingBehaviourIsLoggedEveryFrameAndStays) {
  auto& failing = Make<Scripted>("failing");
  // The exception is caught for this one entry, so the behaviour after it still runs and the
  // failing one is called again in the next frame.
  failing.act = [] { throw std::runtime_error("update failed"); };
  auto& after = Make("after");
  run.engine.RunFrames(3);
  EXPECT_EQ(failing.calls, 3);
  EXPECT_EQ(after.i, 3);
  EXPECT_EQ(run.log.errors.size(), 3u);
}

TEST_F(UpdateLoop, TheQueueDoublesWhenItFills) {
  for (int i = 0; i < 127; ++i) Make("filler");
  // The array grows when an entry takes the last free slot, not when one fails to fit: 127 entries
  // leave it at 128, and the 128th raises it to 256.
  EXPECT_EQ(QuibUpdateLoop::Capacity(), 128);
  auto* seventh = QuibUpdateLoop::At(6);
  Make("last");
  EXPECT_EQ(QuibUpdateLoop::Capacity(), 256);
  EXPECT_EQ(QuibUpdateLoop::Count(), 128);
  EXPECT_EQ(QuibUpdateLoop::At(6), seventh);
}

/// Counts its calls once the framework has started and the probe singleton exists.
struct Waiter : core::QuibBehaviorWithWait<QuibUpdateLoop> {
  void QuibOnEnable() override { ++enables; }
  void QuibOnDisable() override { ++disables; }
  int enables = 0;
  int disables = 0;
};

TEST_F(UpdateLoop, ALaterEnableWaitReplacesTheEarlierOne) {
  auto& waiter = Make<Waiter>("waiter");
  run.engine.Frame();
  waiter.SetEnabled(false);
  waiter.SetEnabled(true);
  // The framework has not been started yet, so both enable waits are still open. If the first had
  // survived, the count after the start would be two.
  run.engine.RunFrames(5);
  EXPECT_EQ(waiter.enables, 0);
  core::QuibGameCore::SetState(core::QuibGameCore::CoreState::LoadedAllSystems);
  run.engine.RunFrames(2);
  EXPECT_EQ(waiter.enables, 1);
  EXPECT_EQ(waiter.disables, 0);  // enabled again before its disable wait ended

  // Once started, both act inside the call.
  waiter.SetEnabled(false);
  waiter.SetEnabled(true);
  EXPECT_EQ(waiter.disables, 1);
  EXPECT_EQ(waiter.enables, 2);
}

TEST_F(UpdateLoop, AWaiterDestroyedDuringItsWaitsIsLeftAlone) {
  // A local class cannot use the test's automatic variables, and a member would be gone with the
  // object, so the count is static.
  static int calls = 0;
  struct Counting : core::QuibBehaviorWithWait<QuibUpdateLoop> {
    void QuibOnEnable() override { ++calls; }
    void QuibOnDisable() override { ++calls; }
  };
  // The initialiser above runs once per process; this resets the count when the test is repeated.
  calls = 0;
  auto& waiter = Make<Counting>("waiter");
  run.engine.Frame();
  eng::Destroy(waiter.object());  // its disable wait starts as it goes
  run.engine.RunFrames(3);
  core::QuibGameCore::SetState(core::QuibGameCore::CoreState::LoadedAllSystems);
  run.engine.RunFrames(3);
  EXPECT_EQ(calls, 0);
}

TEST_F(UpdateLoop, AWaiterDisabledBeforeItsWaitEndsNeverEnables) {
  auto& waiter = Make<Waiter>("waiter");
  waiter.SetEnabled(false);
  core::QuibGameCore::SetState(core::QuibGameCore::CoreState::LoadedAllSystems);
  run.engine.RunFrames(3);
  EXPECT_EQ(waiter.enables, 0);
  // The disable call arrives although no enable call came before it, so a behaviour cannot treat
  // the two as strict pairs.
  EXPECT_EQ(waiter.disables, 1);
}

}  // namespace
