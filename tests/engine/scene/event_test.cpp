/*
 * Checks when event listeners are heard: while the list changes during a raise, after their owner
 * dies, and after their connection goes out of scope.
 */
#include "engine/scene/event.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace {

TEST(Event, ListenersMayChangeTheListDuringDispatch) {
  eng::Event<int> event;
  std::vector<std::string> calls;
  eng::Connection second;
  eng::Connection first = event.Subscribe([&](int value) {
    calls.push_back("first " + std::to_string(value));
    second.Disconnect();                                     // removed before its turn: skipped
    event.Subscribe([&](int) { calls.push_back("late"); });  // added now: heard next time
    if (value == 1) event.Raise(2);                          // raising again is allowed
  });
  second = event.Subscribe([&](int) { calls.push_back("second"); });
  // Raise(1) runs the first listener, which adds a late one and raises 2. That inner raise runs
  // the first listener again and then the late one. The outer raise skips both late ones, so
  // "late" appears once.
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late"}));
}

using EventOwnerTest = test::EngineTest;

TEST_F(EventOwnerTest, ListenerOfADeadOwnerIsSkipped) {
  eng::Event<> event;
  int heard = 0;
  auto& owner = engine.CreateObject("Owner");
  event.Subscribe(owner, [&] { ++heard; });
  event.Raise();
  eng::Destroy(owner);
  // Destruction takes effect at the end of a frame, so one has to pass before the second raise.
  engine.Frame();
  event.Raise();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(event.empty());
}

TEST(Event, ScopedConnectionEndsWithItsScope) {
  eng::Event<> event;
  int heard = 0;
  {
    eng::ScopedConnection connection = event.Subscribe([&] { ++heard; });
    event.Raise();
  }
  event.Raise();
  EXPECT_EQ(heard, 1);
}

}  // namespace
