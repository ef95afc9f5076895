/*
 * Checks daily rewards: when a day is due, what a claim saves, how a finished pass starts over,
 * and how day views and listeners follow the service. Each test moves a wall clock by hand and
 * claims days through the service or a view. The service comes into being on first use and loads
 * its state from the save file then, so saved values must be in place before that. Restarts are
 * imitated by a new engine over the same file.
 */
#include "packages/daily_rewards/quib_daily_rewards.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/storage/save_data.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using pkg::QuibDailyRewardInvolved;
using pkg::QuibDailyRewards;
using pkg::QuibDailyRewardsInvolved;
using pkg::QuibDailyRewardSo;
using pkg::QuibDailyRewardsSettingsSo;
using Clock = std::chrono::system_clock;

/// A reward that counts how often it was granted.
class CountingReward : public QuibDailyRewardSo {
 public:
  void GetReward() override {
    ++granted;
    // The base call keeps the normal grant behind the count, so flags and views are updated as for
    // a plain reward.
    QuibDailyRewardSo::GetReward();
  }
  int granted = 0;
};

/// A day view that counts its redraws and clears.
class CountingView : public QuibDailyRewardInvolved {
 public:
  int redraws = 0;
  int clears = 0;
  void Clear() override { ++clears; }

 protected:
  void OnUpdateUi() override { ++redraws; }
};

/// A listener that records what it heard.
class RecordingListener : public QuibDailyRewardsInvolved {
 public:
  std::vector<std::string> heard;
  void OnDailyRewardsChanged() override { heard.push_back("changed"); }

 protected:
  void OnEnabled() override { heard.push_back("enabled"); }
  void OnDisabled() override { heard.push_back("disabled"); }
};

/// 2027-01-31 12:00 in universal time, which is also local time here.
Clock::time_point JanuaryThirtyFirst(std::chrono::seconds sinceMidnight = 12h) {
  // Offsets of 24 hours or more run on into February: 24h is 1 February 00:00.
  return Clock::time_point(std::chrono::sys_days(std::chrono::year{2027} / 1 / 31)) + sinceMidnight;
}

/// The service over three reward days in an engine whose wall clock the test moves. Local time
/// is universal time, so calendar dates are the same everywhere.
class DailyRewards : public ::testing::Test {
 protected:
  DailyRewards() {
    // The zone must be set before the engine starts, since the service compares local calendar
    // dates.
    setenv("TZ", "UTC0", 1);
    tzset();
    Start();
  }
  ~DailyRewards() override {
    // The engine goes first, so its shutdown still runs in the test's time zone.
    engine.reset();
    unsetenv("TZ");
    tzset();
  }

  /// A fresh engine over the same save file, as after a restart.
  void Start(bool withSettings = true, eng::PlatformKind platform = eng::PlatformKind::Android) {
    if (engine) {
      // Writing the file before the old engine goes is what lets the next one read the same
      // values.
      save->Save();
      engine.reset();
    }
    eng::EngineConfig config;
    // The clock reads the fixture's field at every call, so assigning to now moves time for a
    // running engine.
    config.wallClock = [this] { return now; };
    config.platform = platform;
    engine = std::make_unique<eng::Engine>(std::move(config));
    save = &engine->Add(std::make_unique<eng::SaveData>(data.path() / "save.json"));
    // These are plain pointers to rewards owned by the engine's settings; the old ones died with
    // the old engine. Without settings the list stays empty and must not be indexed.
    rewards.clear();
    if (withSettings) {
      auto settings = std::make_shared<QuibDailyRewardsSettingsSo>();
      for (int day = 1; day <= 3; ++day) {
        auto reward = std::make_shared<CountingReward>();
        reward->day = day;
        settings->rewards.push_back(reward);
        rewards.push_back(reward.get());
      }
      engine->resources().Add("QuibDailyRewardsSettings", settings);
    }
    engine->scenes().Register({"Main", "", [](eng::Scene&) {}});
    engine->scenes().LoadNow("Main");
  }

  // The first call creates the service, and with it loads the saved state, so a test picks that
  // moment by when it calls this.
  QuibDailyRewards& Service() { return *QuibDailyRewards::Instance(); }

  test::LogCapture log;
  test::TempDir data;
  Clock::time_point now = JanuaryThirtyFirst();
  std::unique_ptr<eng::Engine> engine;
  eng::SaveData* save = nullptr;
  std::vector<CountingReward*> rewards;
};

TEST_F(DailyRewards, TheFirstDayIsDueAtOnceAndTheNextOnTheNextDate) {
  auto& service = Service();
  EXPECT_TRUE(service.HasRewards());
  EXPECT_TRUE(rewards[0]->CanReceive());
  EXPECT_FALSE(rewards[1]->CanReceive());

  service.GiveReward(1);
  EXPECT_EQ(rewards[0]->granted, 1);
  EXPECT_TRUE(rewards[0]->Received());
  EXPECT_EQ(save->GetInt("quib.daily_rewards.reward_day"), 1);
  EXPECT_EQ(save->GetTime("quib.daily_rewards.last_reward"), now);
  EXPECT_TRUE(save->GetBool("quib.pv.days_reward.day_1.received"));
  EXPECT_TRUE(rewards[0]->CanReceive());  // kept until the next load

  service.GiveReward(2);  // same date: not due, and no message
  EXPECT_EQ(rewards[1]->granted, 0);
  EXPECT_TRUE(log.errors.empty());
  // The claim was made at this same instant, so the full day is left.
  EXPECT_EQ(service.TimeToNextReward(), 24h);

  now += 24h;
  service.GiveReward(2);
  EXPECT_EQ(rewards[1]->granted, 1);
  EXPECT_EQ(service.lastRewardedDay(), 2);
}

TEST_F(DailyRewards, OnlyTheCalendarDateCounts) {
  now = JanuaryThirtyFirst(23h + 59min);
  // The claim falls at 23:59, one minute before the date changes, so day 2 is due after a minute
  // rather than after 24 hours.
  auto& service = Service();
  service.GiveReward(1);
  struct Case {
    Clock::time_point at;
    bool due;
  };
  const std::vector<Case> cases = {
      {JanuaryThirtyFirst(23h + 59min + 59s), false},
      {JanuaryThirtyFirst(24h), true},  // 1 February 00:00
      {JanuaryThirtyFirst(24h + 1min), true},
  };
  for (const auto& c : cases) {
    now = c.at;
    EXPECT_EQ(service.HasRewards(), c.due);
  }
  // The span only counts a day from the last claim, whatever the date says.
  EXPECT_EQ(service.TimeToNextReward(), 24h - 2min);
  now = JanuaryThirtyFirst(24h + 23h + 59min + 1s);
  // At 23:59:01 on the next day, 24 hours and one second have passed; the span goes below zero
  // instead of stopping there.
  EXPECT_EQ(service.TimeToNextReward(), -1s);
}

TEST_F(DailyRewards, ADayOutOfOrderIsRefusedWithAnError) {
  auto& service = Service();
  service.GiveReward(1);
  // A new date makes a reward due, so the order of days is the one reason left to refuse day 3.
  now += 24h;
  service.GiveReward(3);
  EXPECT_TRUE(log.ErrorContains("<color=red>[QuibDailyRewards] Reward not available 3!</color>"));
  EXPECT_EQ(service.lastRewardedDay(), 1);
  EXPECT_EQ(rewards[2]->granted, 0);
  EXPECT_EQ(save->GetInt("quib.daily_rewards.reward_day"), 1);
}

TEST_F(DailyRewards, ALaterPassStartsAtDayOneAndGrantsAgain) {
  for (int day = 1; day <= 3; ++day) {
    Service().GiveReward(day);
    now += 24h;
  }
  Start();  // a restart on the day after the last claim
  Service();
  EXPECT_TRUE(rewards[0]->CanReceive());
  // Loading after the last day resets the day in memory to 0, while the save keeps 3 and the
  // received flags until day 1 is claimed again.
  EXPECT_EQ(Service().lastRewardedDay(), 0);
  EXPECT_EQ(save->GetInt("quib.daily_rewards.reward_day"), 3);
  EXPECT_TRUE(rewards[2]->Received());

  Service().GiveReward(1);
  EXPECT_EQ(rewards[0]->granted, 1);  // this engine's copy of the asset
  EXPECT_TRUE(rewards[0]->Received());
  EXPECT_FALSE(rewards[1]->Received());
  // The default of true proves that false is really stored: an absent key would give true and
  // fail.
  EXPECT_FALSE(save->GetBool("quib.pv.days_reward.day_3.received", true));
  now += 24h;
  Service().GiveReward(2);
  EXPECT_EQ(rewards[1]->granted, 1);
}

TEST_F(DailyRewards, AResumeReloadsTheStateAndRestartsAFinishedPass) {
  auto& service = Service();
  for (int day = 1; day <= 3; ++day) {
    service.GiveReward(day);
    now += 24h;
  }
  EXPECT_EQ(service.lastRewardedDay(), 3);
  engine->SetPaused(true);
  // Resuming reloads the state as a restart does, but the service and the reward objects stay the
  // same, which is why day 1 counts two grants below.
  engine->SetPaused(false);
  EXPECT_EQ(service.lastRewardedDay(), 0);
  EXPECT_TRUE(rewards[0]->CanReceive());
  service.GiveReward(1);
  EXPECT_EQ(rewards[0]->granted, 2);
}

TEST_F(DailyRewards, WithoutSettingsTheServiceStaysEmpty) {
  // Replaces the engine the constructor made, before any service exists on it.
  Start(false);
  auto& service = Service();
  EXPECT_TRUE(log.ErrorContains("[QuibDailyRewards] PvGameSettings Not Loaded == null"));
  service.GiveReward(1);
  EXPECT_FALSE(save->HasKey("quib.daily_rewards.reward_day"));
}

TEST_F(DailyRewards, ViewsWaitForTheServiceAndBothViewsOfADayRedraw) {
  auto& host = engine->CreateObject("Views");
  auto& opener = host.AddComponent<CountingView>();  // day 1, whose claim makes the service
  auto& first = host.AddComponent<CountingView>();
  auto& second = host.AddComponent<CountingView>();
  auto& late = host.AddComponent<CountingView>();
  for (auto* view : {&first, &second, &late}) view->day = 2;
  engine->RunFrames(3);
  EXPECT_FALSE(first.initialized());
  // Disabled while it still waits, this view must stay unbound when the service appears.
  late.SetEnabled(false);
  engine->RunFrames(1);

  opener.GiveReward();  // makes the service and claims day 1
  ASSERT_TRUE(QuibDailyRewards::HasInstance());
  EXPECT_EQ(rewards[0]->granted, 1);
  engine->RunFrames(2);
  EXPECT_TRUE(first.initialized());
  EXPECT_TRUE(second.initialized());
  EXPECT_FALSE(late.initialized());
  EXPECT_EQ(first.clears, 1);
  EXPECT_EQ(first.rewardSo().Get(), rewards[1]);
  // Just the two enabled views of day 2 are registered; the disabled one is not.
  EXPECT_EQ(rewards[1]->involveds().size(), 2u);

  // Binding may already have redrawn the views, so the claims are measured against these counts.
  const int firstBefore = first.redraws, secondBefore = second.redraws;
  now += 24h;
  first.GiveReward();  // day 2, bound before its grant
  EXPECT_EQ(rewards[1]->granted, 1);
  EXPECT_EQ(first.redraws, firstBefore + 1);
  EXPECT_EQ(second.redraws, secondBefore + 1);
  EXPECT_EQ(late.redraws, 0);
  now += 24h;
  Service().GiveReward(3);
  EXPECT_EQ(rewards[2]->granted, 1);
  EXPECT_EQ(first.redraws, firstBefore + 1);  // day 3 is not theirs

  second.SetEnabled(false);
  // A disabled view leaves its reward's list once a frame has run.
  engine->RunFrames(1);
  EXPECT_EQ(rewards[1]->involveds().size(), 1u);
}

TEST_F(DailyRewards, AViewEnabledAgainWhileItWaitsRegistersOnce) {
  auto& view = engine->CreateObject("View").AddComponent<CountingView>();
  view.SetEnabled(false);
  // Off and on again before a frame could leave two waits for the service. A doubled one would
  // show as a second clear and a second entry in the reward's list.
  view.SetEnabled(true);
  engine->RunFrames(1);
  Service();
  engine->RunFrames(2);
  EXPECT_TRUE(view.initialized());
  EXPECT_EQ(view.clears, 1);
  EXPECT_EQ(rewards[0]->involveds().size(), 1u);
}

TEST_F(DailyRewards, OnlyTheEditorsResetClearsAReceivedFlag) {
  for (auto platform : {eng::PlatformKind::Android, eng::PlatformKind::Editor}) {
    Start(true, platform);
    // Stored before Service() is called, so the service loads day 1 as already received.
    save->SetBool("quib.pv.days_reward.day_1.received", true);
    Service();
    ASSERT_TRUE(rewards[0]->Received());
    rewards[0]->Reset();
    const bool editor = platform == eng::PlatformKind::Editor;
    // Outside the editor, Reset leaves both the reward's flag and the saved one as they were; in
    // the editor it clears both.
    EXPECT_EQ(rewards[0]->Received(), !editor);
    EXPECT_EQ(save->GetBool("quib.pv.days_reward.day_1.received"), !editor);
  }
}

TEST_F(DailyRewards, ListenersHearEverySuccessfulClaim) {
  Service();
  auto& listener = engine->CreateObject("Listener").AddComponent<RecordingListener>();
  engine->RunFrames(1);
  Service().GiveReward(1);
  Service().GiveReward(2);  // not due
  listener.SetEnabled(false);
  engine->RunFrames(1);
  now += 24h;
  Service().GiveReward(2);
  // The claim refused on the same date adds no entry, and neither does the successful one made
  // after the listener was disabled.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"enabled", "changed", "disabled"}));
}

}  // namespace
