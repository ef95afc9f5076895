#include <gtest/gtest.h>

#include <fstream>

#include "core/settings/json_asset_reader.h"
#include "core/settings/quib_game_settings.h"
#include "core/settings/quib_game_settings_so.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "platform/services/services.h"
#include "support/assets.h"
#include "support/engine_run.h"

namespace {

using core::QuibGameSettings;
using core::QuibGameSettingsSo;

TEST(QuibGameSettingsSo, GetUrlPairsKeysWithLinks) {
  QuibGameSettingsSo so;
  so.urlTikTok = "https://example.com/clips";
  EXPECT_EQ(so.GetUrl(QuibGameSettingsSo::UrlType::TicTok),
            (std::pair<std::string, std::string>{"quib.url.tiktok", so.urlTikTok}));
  // A number cast to the enum is accepted, and 8 yields the site link's key.
  EXPECT_EQ(so.GetUrl(static_cast<QuibGameSettingsSo::UrlType>(8)).first, "quib.url.site");
  // A new asset has only the two debug-build consoles on, and no game prefix.
  EXPECT_TRUE(so.debugConsoleInDebug && so.fpsConsoleInDebug);
  EXPECT_FALSE(so.debugConsoleInRelease || so.fpsConsoleInRelease || so.quibAnalyticsEnabled || so.adEnabled);
  EXPECT_EQ(so.gameprefix, "");
}

TEST(QuibGameSettingsSo, TheShippedFileLoads) {
  test::EngineRun run;
  // The file names content's templates for the game-analytics service and the consoles;
  // stand-ins take their place.
  for (const char* name : {"GameAnalytics", "FpsConsole", "DebugConsole"}) {
    // The names must be registered before loading, because the loader resolves them to templates
    // and rejects a name it cannot find, as the "Nowhere" case below shows.
    run.engine.resources().Add(name, std::make_shared<eng::Template>(name, [](eng::SceneObject&) {}));
  }
  auto so = QuibGameSettingsSo::LoadFromFile(test::AssetsDir() / "settings" / "QuibGameSettings.json");
  EXPECT_FALSE(so->gameScenes.empty());
  EXPECT_TRUE(so->quibAnalyticsEnabled);
  EXPECT_EQ(so->gameAnalyticsPrefab->name(), "GameAnalytics");
  EXPECT_EQ(so->fpsConsolePrefab->name(), "FpsConsole");
  EXPECT_EQ(so->debugConsolePrefab->name(), "DebugConsole");
}

// A bad file or value is reported with the file, the key and what was expected.
TEST(QuibGameSettingsSo, BadFilesNameTheFileTheKeyAndTheExpectation) {
  test::EngineRun run;
  struct Case {
    const char* content;
    std::vector<const char*> mentions;
  };
  // A null content stands for a file that does not exist. The last case differs from a real key by
  // one letter and is refused as unknown, so a misspelt key cannot pass silently.
  for (const Case& c : {
           Case{nullptr, {"Broken.json", "cannot be read"}},
           Case{"{ \"gameScenes\": [\"Game\" ", {"Broken.json", "not valid JSON"}},
           Case{"[1, 2]", {"Broken.json", "expected a JSON object"}},
           Case{R"({"quibAnalyticsEnabled": "yes"})", {"key 'quibAnalyticsEnabled'", "expected true or false"}},
           Case{R"({"gameScenes": ["Game", 3]})", {"key 'gameScenes'", "a list of texts"}},
           Case{R"({"splashScreenColor": "#58dbzz"})", {"key 'splashScreenColor'", "#rrggbb"}},
           Case{R"({"fpsConsolePrefab": "Nowhere"})", {"key 'fpsConsolePrefab'", "no template 'Nowhere'"}},
           Case{R"({"gameScene": ["Game"]})", {"key 'gameScene'", "unknown"}},
       }) {
    auto file = run.data.path() / "Broken.json";
    std::filesystem::remove(file);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the loader opens the file.
    if (c.content) std::ofstream(file) << c.content;
    try {
      QuibGameSettingsSo::LoadFromFile(file);
      // Reached only if the loader accepted the file. Just AssetError is caught, so another
      // exception type fails the test as well.
      ADD_FAILURE() << "accepted " << (c.content ? c.content : "a missing file");
    } catch (const core::AssetError& e) {
      for (const char* mention : c.mentions)
        EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
    }
  }
}

class SettingsSingleton : public ::testing::Test {
 protected:
  SettingsSingleton() { run.Open(); }
  test::EngineRun run;
};

// With no asset registered the singleton still comes up, keeps a null settings pointer and logs
// exactly one line.
TEST_F(SettingsSingleton, AMissingAssetGivesItsErrorLine) {
  QuibGameSettings::InstantiateSingleton(true);
  run.engine.Frame();
  EXPECT_EQ(QuibGameSettings::Instance()->quibGameSettingsSo, nullptr);
  EXPECT_EQ(run.log.errors,
            std::vector<std::string>{"<color=red>[QuibGameSettings] QuibSettings Not Loaded == null</color>"});
}

TEST_F(SettingsSingleton, AMalformedAssetGivesTheReasonAndThenTheMissingLine) {
  auto file = run.data.path() / "QuibGameSettings.json";
  std::ofstream(file) << R"({"splashScreenColor": 5})";
  // The factory loads the file when the asset is asked for, so the loader's exception arises
  // inside the singleton's own lookup. It is logged first, and the null result then gives the
  // usual second line.
  run.engine.resources().AddFactory("QuibGameSettings", [file] { return QuibGameSettingsSo::LoadFromFile(file); });
  QuibGameSettings::InstantiateSingleton(true);
  run.engine.Frame();
  ASSERT_EQ(run.log.errors.size(), 2u);
  EXPECT_NE(run.log.errors[0].find("key 'splashScreenColor'"), std::string::npos);
  EXPECT_NE(run.log.errors[0].find("QuibGameSettings.json"), std::string::npos);
  EXPECT_NE(run.log.errors[1].find("QuibSettings Not Loaded == null"), std::string::npos);
}

/// A services core whose answers a test sets.
struct ScriptedCore : plat::ServicesCore {
  plat::ServicesState state() const override { return current; }
  eng::Task<> InitializeAsync() override {
    // Counted before the possible throw, so failed attempts are included.
    ++attempts;
    if (fail) throw std::runtime_error("services core down");
    current = plat::ServicesState::Initialized;
    co_return;
  }
  plat::ServicesState current = plat::ServicesState::Uninitialized;
  bool fail = false;
  int attempts = 0;
};

// Starts signed out and turns signed in on the first call, with calls showing whether start-up
// needed it.
struct ScriptedSignIn : plat::Authentication {
  bool isSignedIn() const override { return signedIn; }
  std::string playerId() const override { return "player"; }
  eng::Task<> SignInAnonymouslyAsync() override {
    ++calls;
    signedIn = true;
    co_return;
  }
  bool signedIn = false;
  int calls = 0;
};

class ServicesStartup : public ::testing::Test {
 protected:
  ServicesStartup() {
    run.Open();
    auto& services = plat::Services::Current();
    // The services take ownership, while the raw pointers stay with the fixture so that tests can
    // script the answers and read the counters.
    services.SetCore(std::unique_ptr<plat::ServicesCore>(core = new ScriptedCore));
    services.SetAuthentication(std::unique_ptr<plat::Authentication>(signIn = new ScriptedSignIn));
  }
  test::EngineRun run;
  ScriptedCore* core = nullptr;
  ScriptedSignIn* signIn = nullptr;
};

TEST_F(ServicesStartup, AnInitialisedCoreWithAPlayerNeedsNoSignIn) {
  core->current = plat::ServicesState::Initialized;
  signIn->signedIn = true;
  QuibGameSettings::InitServices();
  // Five seconds of real time plus one of game time make 6.0, and the flag is still clear at that
  // point; it is set within the next 0.1 s.
  run.engine.RunFor(6.0);
  EXPECT_FALSE(QuibGameSettings::ServicesInitializedAndAuthorized());
  run.engine.RunFor(0.1);
  EXPECT_TRUE(QuibGameSettings::ServicesInitializedAndAuthorized());
  EXPECT_EQ(signIn->calls, 0);
  EXPECT_EQ(core->attempts, 0);
}

TEST_F(ServicesStartup, AFailingCoreIsLoggedAndTriedAgainAfterFifteenSeconds) {
  core->fail = true;
  QuibGameSettings::InitServices();
  run.engine.RunFor(6.1);
  EXPECT_EQ(core->attempts, 1);
  EXPECT_EQ(run.log.errors.size(), 1u);
  EXPECT_TRUE(run.log.ErrorContains("services core down"));
  core->fail = false;
  // Attempts lie about 16 seconds apart: the first came by 6.1 s, none follows up to 22.0 s, and
  // the second is there by 22.2 s. That fits the 15-second pause followed by the one-second
  // game-time wait again. Sign-in happens only after the core succeeds, hence a single call.
  run.engine.RunFor(15.9);
  EXPECT_EQ(core->attempts, 1);
  run.engine.RunFor(0.2);
  EXPECT_EQ(core->attempts, 2);
  EXPECT_EQ(signIn->calls, 1);
  EXPECT_TRUE(QuibGameSettings::ServicesInitializedAndAuthorized());
}

TEST_F(ServicesStartup, PausedGameTimeHoldsTheAttemptButNotTheFirstFiveSeconds) {
  QuibGameSettings::InitServices();
  // At scale 0 the real-time wait runs out during these 30 seconds but the game-time second does
  // not advance. Were both waits in game time, the 1.1 s after resuming would be too short.
  run.engine.time().SetScale(0);
  run.engine.RunFor(30);
  EXPECT_EQ(core->attempts, 0);
  run.engine.time().SetScale(1);
  run.engine.RunFor(1.1);  // the real-time wait is long over; only the second of game time is left
  EXPECT_EQ(core->attempts, 1);
}

}  // namespace
