/*
 * Checks version comparison and the remote settings object that fetches configuration, reports
 * updates and offers a newer app version. Fetching runs on a cycle: wait for the services flag,
 * let five frames pass, subscribe and fetch, then start over 40 seconds after a completion. A fake
 * remote service supplies the values, counts the fetches and completes only when a test tells it
 * to, so engine time and completions are both under the test's control. The version label and the
 * update button are checked on top of the same object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "core/settings/quib_game_settings.h"
#include "core/settings/quib_game_settings_cloud.h"
#include "core/settings/quib_version_check.h"
#include "core/startup/quib_game_core.h"
#include "core/startup/quib_loader.h"
#include "core/ui/quib_version_show.h"
#include "engine/ui/text/label.h"
#include "platform/services/services.h"
#include "support/engine_run.h"
#include "support/fake_remote_config.h"
#include "support/log_capture.h"

namespace {

using core::QuibGameSettingsCloud;
using core::QuibVersionCheck;
using plat::ConfigOrigin;

TEST(QuibVersionCheck, ComparesTripletsCutAtPreReleaseMarks) {
  struct Case {
    const char* a;
    const char* b;
    bool less, equal;
  };
  // Parts compare as numbers, so 1.4.2 is below 1.4.10 although text order would say otherwise.
  // Absent parts count as 0, a part that is no number counts as 0 while later parts are kept
  // ("1.x.5" is 1.0.5), and spaces are ignored. A suffix such as "b2" or "f1" is cut, so a
  // pre-release equals its release.
  for (const Case& c :
       {Case{"1.2", "1.2.0", false, true}, Case{"1.3b2", "1.3", false, true}, Case{"1.x.5", "1.0.5", false, true},
        Case{"1.99.99", "2.0", true, false}, Case{"1.4.2", "1.4.10", true, false},
        Case{"1.4.2f1", "1.4.2", false, true}, Case{" 2 .1", "2.1", false, true}, Case{"garbage", "0.0.0", false, true},
        Case{"1.+7", "1.7", false, true}, Case{"1.+-5", "1.0", false, true}}) {
    EXPECT_EQ(QuibVersionCheck::LessThan(c.a, c.b), c.less) << c.a << " " << c.b;
    EXPECT_EQ(QuibVersionCheck::Equal(c.a, c.b), c.equal) << c.a << " " << c.b;
    // The remaining comparisons follow from less and equal alone, so each table row states only
    // those two and checks all five functions.
    EXPECT_EQ(QuibVersionCheck::GreaterThanOrEqual(c.a, c.b), !c.less) << c.a << " " << c.b;
    EXPECT_EQ(QuibVersionCheck::LessThanOrEqual(c.a, c.b), c.less || c.equal) << c.a << " " << c.b;
    EXPECT_EQ(QuibVersionCheck::GreaterThan(c.a, c.b), !c.less && !c.equal) << c.a << " " << c.b;
  }
  // A single minus sign is accepted, so a part can be negative, and the letter after 7 is dropped.
  EXPECT_EQ(QuibVersionCheck::Parse("3.-1.7a"), (std::array<int, 3>{3, -1, 7}));
  EXPECT_EQ(QuibVersionCheck::PatchVersion("3.1"), 0);
}

// Opens an engine whose app version is 1.4.2, with a settings asset and a fake remote service in
// place. The settings singleton is ready after the constructor, but the cloud object exists only
// once a test calls Create(), so a test can set flags and failures first.
class Cloud : public ::testing::Test {
 protected:
  explicit Cloud(eng::PlatformKind platform = eng::PlatformKind::Editor, bool debug = false)
      : run(Config(platform, debug)) {
    run.engine.resources().Add("QuibGameSettings", so);
    auto owned = std::make_unique<test::FakeRemoteConfig>();
    // The raw pointer is taken before ownership moves to the services, and it stays usable only
    // while they keep the fake.
    fake = owned.get();
    plat::Services::Current().SetRemoteConfig(std::move(owned));
    core::QuibGameCore::RegisterAtStartup();
    run.Open();
    core::QuibGameSettings::InstantiateSingleton(true);
    run.engine.Frame();
  }
  static eng::EngineConfig Config(eng::PlatformKind platform, bool debug) {
    eng::EngineConfig config;
    config.platform = platform;
    config.version = "1.4.2";
    config.debugBuild = debug;
    return config;
  }
  QuibGameSettingsCloud& Create() {
    // Clearing the list first drops what the fixture's start-up registration put there, so the
    // loop below runs just what the cloud class adds.
    core::QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Clear();
    QuibGameSettingsCloud::RegisterAtStartup();
    for (auto& action : core::QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Snapshot()) action();
    return *QuibGameSettingsCloud::Instance();
  }

  // Declared before the run, so it exists when the constructor body hands it to the engine's
  // resources. Tests change its fields directly and the cloud object sees the change, because both
  // share one asset.
  std::shared_ptr<core::QuibGameSettingsSo> so = std::make_shared<core::QuibGameSettingsSo>();
  test::EngineRun run;
  test::FakeRemoteConfig* fake = nullptr;
};

TEST_F(Cloud, TheVersionKeyDecidesWhetherAnUpdateIsOffered) {
  auto& cloud = Create();
  struct Case {
    const char* remote;
    bool update;
  };
  // The app is 1.4.2. "1.4.2b7" is cut to 1.4.2 and is no update, "1.4" reads as 1.4.0 and is
  // older, and an absent or unreadable value offers nothing.
  for (const Case& c : {Case{"1.4.10", true}, Case{"1.4.2b7", false}, Case{"1.5", true}, Case{"1.4", false},
                        Case{nullptr, false}, Case{"nonsense", false}}) {
    fake->values = nlohmann::json::object();
    if (c.remote) fake->values["quib.version.android"] = c.remote;
    EXPECT_EQ(cloud.HasNewAppVersion(), c.update) << (c.remote ? c.remote : "absent");
  }
  so->gameprefix = "arena";
  EXPECT_FALSE(cloud.HasNewAppVersion());
  // With a game prefix set, the version is looked up under the prefixed key.
  fake->values["arena.quib.version.android"] = "2.0";
  EXPECT_TRUE(cloud.HasNewAppVersion());
  // "U" is the answer while no group has been configured.
  EXPECT_EQ(cloud.AbGroup(), "U");
  fake->values["quib.ABGroup"] = "B";
  EXPECT_EQ(cloud.AbGroup(), "B");
  so->urlUpdateAndroid = "https://example.com/store";
  EXPECT_EQ(cloud.GetUrl(core::QuibGameSettingsSo::UrlType::UpdateAndroid), "https://example.com/store");
  // A remote address wins over the one in the asset, which served while the key was absent.
  fake->values["quib.version.android.updateurl"] = "https://example.com/remote";
  EXPECT_EQ(cloud.GetUrl(core::QuibGameSettingsSo::UrlType::UpdateAndroid), "https://example.com/remote");
}

TEST_F(Cloud, FetchesFiveFramesAfterCreationAndAgainFortySecondsAfterEachCompletion) {
  core::QuibGameSettings::SetServicesInitializedAndAuthorized(true);
  std::vector<ConfigOrigin> origins;
  QuibGameSettingsCloud::ConfigUpdated().Subscribe([&](ConfigOrigin origin) { origins.push_back(origin); });
  auto& cloud = Create();
  run.engine.RunFrames(4);
  EXPECT_EQ(fake->fetches, 0);
  run.engine.RunFrames(1);
  EXPECT_EQ(fake->fetches, 1);
  EXPECT_TRUE(cloud.fetchConfigsStarted());
  // A call during a running fetch does nothing; the count stays at 1 until a completion clears the
  // started flag.
  cloud.FetchConfigs();
  EXPECT_EQ(fake->fetches, 1) << "a fetch is under way";
  fake->Complete(ConfigOrigin::Cached);
  EXPECT_FALSE(cloud.fetchConfigsStarted());
  EXPECT_EQ(origins, std::vector<ConfigOrigin>{ConfigOrigin::Cached});
  // The 40 seconds run from the completion, not from the start of the fetch: nothing at 39.5 s, a
  // second fetch by 40.5 s.
  run.engine.RunFor(39.5);
  EXPECT_EQ(fake->fetches, 1);
  run.engine.RunFor(1);
  EXPECT_EQ(fake->fetches, 2);
}

TEST_F(Cloud, WaitsForTheServicesFlag) {
  Create();
  run.engine.RunFor(4);  // the services start-up itself begins after 5 s
  EXPECT_EQ(fake->fetches, 0);
  core::QuibGameSettings::SetServicesInitializedAndAuthorized(true);
  run.engine.RunFor(1.5);
  EXPECT_EQ(fake->fetches, 1);
}

TEST_F(Cloud, AnUnreachableServiceIsTriedAgainFifteenSecondsLater) {
  core::QuibGameSettings::SetServicesInitializedAndAuthorized(true);
  // Makes just one subscription fail. The retry then waits 15 seconds and five more frames, which
  // is why the test runs 14.9 s, 0.2 s and then five frames.
  fake->failSubscribes = 1;
  test::LogCapture log;
  Create();
  run.engine.RunFrames(5);
  EXPECT_TRUE(log.ErrorContains("service unreachable"));
  run.engine.RunFor(14.9);
  EXPECT_EQ(fake->fetches, 0);
  run.engine.RunFor(0.2);
  run.engine.RunFrames(5);
  EXPECT_EQ(fake->fetches, 1);
  // The failed attempt leaves no listener behind, so an update is not delivered twice.
  EXPECT_EQ(fake->listeners.size(), 1u);
}

TEST_F(Cloud, AFailingListenerOrFetchIsLoggedAndEndsTheCycle) {
  core::QuibGameSettings::SetServicesInitializedAndAuthorized(true);
  int later = 0;
  QuibGameSettingsCloud::ConfigUpdated().Subscribe([](ConfigOrigin) { throw std::runtime_error("bad"); });
  QuibGameSettingsCloud::ConfigUpdated().Subscribe([&](ConfigOrigin) { ++later; });
  auto& cloud = Create();
  run.engine.RunFrames(5);
  ASSERT_EQ(fake->fetches, 1);
  test::LogCapture log;
  fake->Complete(ConfigOrigin::Remote);
  EXPECT_TRUE(log.ErrorContains("bad"));
  EXPECT_EQ(later, 0) << "listeners after the failing one miss this update";
  run.engine.RunFor(60);
  EXPECT_EQ(fake->fetches, 1) << "no re-fetch follows a failed update";

  fake->failFetch = true;
  // The failed update did release the guard: this direct call gets through to the service, whose
  // refusal is logged. Only the automatic cycle has ended.
  cloud.FetchConfigs();
  EXPECT_TRUE(log.ErrorContains("fetch refused"));
  fake->failFetch = false;
  cloud.FetchConfigs();
  EXPECT_EQ(fake->fetches, 2) << "the guard stays set after a refused fetch";
}

class AndroidCloud : public Cloud {
 protected:
  AndroidCloud() : Cloud(eng::PlatformKind::Android) {}
};

// On Android the asset's flag alone decides: the same remote version 9.0 is offered with it off
// and withheld with it on. The button asks the same question before opening anything.
TEST_F(AndroidCloud, AStoreBuildOtherThanTheMainOneNeverOffersAnUpdate) {
  auto& cloud = Create();
  fake->values["quib.version.android"] = "9.0";
  EXPECT_TRUE(cloud.HasNewAppVersion());
  so->isUDPAndroid = true;
  EXPECT_FALSE(cloud.HasNewAppVersion());
  auto& object = run.engine.CreateObject("Update");
  auto& button = object.AddComponent<core::QuibUpdateGameButton>();
  std::vector<std::string> opened;
  // Records the address instead of opening it, so an empty list proves that the button did
  // nothing.
  button.openUrl = [&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  };
  button.OpenUpdate();
  EXPECT_TRUE(opened.empty());
  so->isUDPAndroid = false;
  button.OpenUpdate();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com"});
}

TEST_F(Cloud, TheLabelShowsVersionGroupAndUpdateAndFollowsEveryUpdate) {
  auto& cloud = Create();
  (void)cloud;
  auto& object = run.engine.CreateObject("Version");
  auto& label = object.AddComponent<eng::ui::Label>();
  object.AddComponent<core::QuibVersionShow>();
  run.engine.Frame();
  // The two trailing spaces are separators around the update text and the debug text, both empty
  // here. With an update the first part is filled and one trailing space remains; a debug build
  // fills the last part too.
  EXPECT_EQ(label.text(), "v1.4.2-U  ");
  fake->values["quib.version.android"] = "1.5.0";
  fake->values["quib.ABGroup"] = "A";
  core::QuibGameSettingsCloud::ConfigUpdated().Raise(ConfigOrigin::Remote);
  EXPECT_EQ(label.text(), "v1.4.2-A update available ");
  // Destroying the object must remove its subscription, or a later update would call into a dead
  // component.
  run.engine.Destroy(object);
  run.engine.Frame();
  EXPECT_EQ(core::QuibGameSettingsCloud::ConfigUpdated().size(), 0u);
}

class DebugCloud : public Cloud {
 protected:
  DebugCloud() : Cloud(eng::PlatformKind::Editor, true) {}
};

TEST_F(DebugCloud, ADebugBuildWithAnUpdateSaysBoth) {
  Create();
  fake->values["quib.version.android"] = "1.4.3";
  auto& object = run.engine.CreateObject("Version");
  auto& label = object.AddComponent<eng::ui::Label>();
  object.AddComponent<core::QuibVersionShow>();
  run.engine.Frame();
  EXPECT_EQ(label.text(), "v1.4.2-U update available debug");
}

class ThreadsCloud : public Cloud {};

TEST_F(ThreadsCloud, ACompletionFromAnotherThreadRaisesTheEventOnTheMainThread) {
  core::QuibGameSettings::SetServicesInitializedAndAuthorized(true);
  std::vector<bool> onMain;
  QuibGameSettingsCloud::ConfigUpdated().Subscribe(
      [&](ConfigOrigin) { onMain.push_back(run.engine.scheduler().OnMainThread()); });
  auto& cloud = Create();
  run.engine.RunFrames(5);
  ASSERT_EQ(fake->fetches, 1);
  std::thread worker([&] { fake->Complete(ConfigOrigin::Remote); });
  // Joining first makes the completion certain to have happened before the list is read. It is
  // still empty because the event is handed over to the main thread and raised there in the next
  // frame.
  worker.join();
  EXPECT_TRUE(onMain.empty());
  run.engine.Frame();
  EXPECT_EQ(onMain, std::vector<bool>{true});
  EXPECT_FALSE(cloud.fetchConfigsStarted());
}

}  // namespace
