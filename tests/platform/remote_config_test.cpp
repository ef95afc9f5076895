/*
 * Fetches a remote configuration from a local HTTP server that gives good and faulty answers, and
 * checks the held values, their origin, the warnings and the responses. FetchConfigs only starts a
 * request; the answer arrives in a later frame, so a test subscribes first, fetches, and then runs
 * frames until nothing is pending. A good answer is also written to a cache file in the run's data
 * folder, from which a new instance starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/services/local_remote_config.h"
#include "platform/services/services.h"
#include "support/engine_run.h"
#include "support/loopback_server.h"

namespace {

using plat::ConfigOrigin;
using plat::ConfigRequestStatus;
using plat::LocalRemoteConfig;

/// The configuration server's answers, good and bad.
class LoopbackServer : public test::LoopbackServer {
 public:
  LoopbackServer() {
    server.Get("/good", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"name":"arena","count":7,"rate":0.5,"on":true,"big":9000000000})", "application/json");
    });
    server.Get("/other", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"name":"second"})", "application/json");
    });
    // The body is a valid object with a name, so a client that overlooked the status would take
    // over "broken" and fail the test.
    server.Get("/status", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(R"({"name":"broken"})", "application/json");
    });
    server.Get("/array",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("[1, 2]", "application/json"); });
    server.Get("/junk",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("{\"name\": ", "text/plain"); });
    // 64 KiB against the limit of 16 KiB set in Options.
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("{\"name\":\"" + std::string(64 * 1024, 'x') + "\"}", "application/json");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the answer past the client's 0.3 seconds. The destructor ends the wait early, and 5
      // seconds is the limit without it.
      std::unique_lock lock(mutex);
      released.wait_for(lock, std::chrono::seconds(5), [this] { return release; });
      res.set_content(R"({"name":"late"})", "application/json");
    });
    Start();
  }
  ~LoopbackServer() {
    {
      // Order matters: release is set under the lock and the waiter is woken before Stop, so
      // stopping need not wait out a held handler. This happens here and not in the base, because
      // the handler uses members that are gone by the time the base destructor runs.
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    Stop();
  }

  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
};

class RemoteConfigTest : public ::testing::Test {
 protected:
  plat::RemoteConfigOptions Options(const std::string& url) {
    plat::RemoteConfigOptions options;
    options.url = url;
    options.cacheFile = run.data.path() / "services" / "remote_config.json";
    options.maxBytes = 16 * 1024;
    options.timeoutSeconds = 0.3;
    return options;
  }
  /// Runs frames until the service has answered every request; the transfer goes on in real
  /// time on the loopback server, so this bounds the wall time, not the frames.
  void Settle(LocalRemoteConfig& config) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // At least one frame runs even when nothing is pending. A failed ASSERT below leaves only this
    // helper, so the calling test goes on.
    do run.engine.Frame();
    while (config.pendingRequests() > 0 && std::chrono::steady_clock::now() < deadline);
    ASSERT_EQ(config.pendingRequests(), 0);
  }

  test::EngineRun run;
  LoopbackServer server;
  std::vector<plat::ConfigResponse> responses;
};

TEST_F(RemoteConfigTest, AGoodFetchIsRemoteAndSurvivesARestart) {
  {
    LocalRemoteConfig config(Options(server.Url("/good")));
    config.SubscribeFetchCompleted([this](const plat::ConfigResponse& r) { responses.push_back(r); });
    EXPECT_EQ(config.origin(), ConfigOrigin::Default);
    config.FetchConfigs({}, {});
    EXPECT_TRUE(responses.empty()) << "answered inside the request";
    Settle(config);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].origin, ConfigOrigin::Remote);
    EXPECT_EQ(responses[0].status, ConfigRequestStatus::Success);
    EXPECT_EQ(config.GetString("name", "-"), "arena");
  }
  // The restarted instance makes no fetch, so its values can only come from the cache file the
  // first one wrote under the same path.
  LocalRemoteConfig restarted(Options(""));
  EXPECT_EQ(restarted.origin(), ConfigOrigin::Cached);
  EXPECT_EQ(restarted.GetInt("count", 0), 7);
  EXPECT_TRUE(run.log.warnings.empty());
}

// Every failed fetch keeps the held values, warns once and still completes once.
TEST_F(RemoteConfigTest, FailedFetchesKeepTheHeldValuesWithOneWarning) {
  struct Case {
    std::string url;
    std::string mention;
  };
  // Some mentions leave off the first letter so that they match in upper or lower case.
  for (const Case& c : {Case{server.Url("/status"), "status 500"}, Case{server.Url("/array"), "not a JSON object"},
                        Case{server.Url("/junk"), "not valid JSON"}, Case{server.Url("/big"), "larger than"},
                        Case{server.Url("/slow"), "imed out"}, Case{"ftp://127.0.0.1/x", "rotocol"},
                        Case{"http://127.0.0.1:1/none", ""}}) {
    // A good fetch first gives each case values to lose. The lists are cleared and the
    // subscription is made after it, so the counts below cover only the bad fetch.
    LocalRemoteConfig config(Options(server.Url("/good")));
    config.FetchConfigs({}, {});
    Settle(config);
    ASSERT_EQ(config.GetString("name", "-"), "arena");
    config.SetUrl(c.url);
    run.log.warnings.clear();
    responses.clear();
    config.SubscribeFetchCompleted([this](const plat::ConfigResponse& r) { responses.push_back(r); });
    config.FetchConfigs({}, {});
    Settle(config);
    ASSERT_EQ(responses.size(), 1u) << c.url;
    EXPECT_EQ(responses[0].status, ConfigRequestStatus::Failed) << c.url;
    // The origin describes the values still held, which came from the server, not the attempt that
    // failed.
    EXPECT_EQ(responses[0].origin, ConfigOrigin::Remote) << c.url;
    EXPECT_EQ(config.GetString("name", "-"), "arena") << c.url;
    ASSERT_EQ(run.log.warnings.size(), 1u) << c.url;
    EXPECT_NE(run.log.warnings[0].find(c.mention), std::string::npos) << run.log.warnings[0];
  }
}

TEST_F(RemoteConfigTest, RequestsDuringATransferAreEachAnsweredOnce) {
  LocalRemoteConfig config(Options(server.Url("/other")));
  config.SubscribeFetchCompleted([this](const plat::ConfigResponse& r) { responses.push_back(r); });
  config.FetchConfigs({}, {});
  config.FetchConfigs({}, {});
  Settle(config);
  EXPECT_EQ(responses.size(), 2u);
  // Ten more frames would bring out a response delivered twice.
  for (int frame = 0; frame < 10; ++frame) run.engine.Frame();
  EXPECT_EQ(responses.size(), 2u);
}

TEST_F(RemoteConfigTest, WithoutAnAddressARequestCompletesQuietly) {
  LocalRemoteConfig config(Options(""));
  config.SubscribeFetchCompleted([this](const plat::ConfigResponse& r) { responses.push_back(r); });
  config.FetchConfigs({}, {});
  Settle(config);
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].origin, ConfigOrigin::Default);
  // The request counts as failed, but unlike the failed transfers above it logs no warning.
  EXPECT_EQ(responses[0].status, ConfigRequestStatus::Failed);
  EXPECT_TRUE(run.log.warnings.empty());
}

TEST_F(RemoteConfigTest, FileAddressesAreRead) {
  auto file = run.data.path() / "remote.json";
  std::ofstream(file) << R"({"name":"from a file"})";
  LocalRemoteConfig config(Options("file://" + file.string()));
  config.FetchConfigs({}, {});
  Settle(config);
  EXPECT_EQ(config.GetString("name", "-"), "from a file");
  EXPECT_EQ(config.origin(), ConfigOrigin::Remote);
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeGivesTheDefault) {
  LocalRemoteConfig config(Options(server.Url("/good")));
  config.FetchConfigs({}, {});
  Settle(config);
  EXPECT_EQ(config.GetString("count", "d"), "d");
  EXPECT_EQ(config.GetBool("name", true), true);
  EXPECT_EQ(config.GetFloat("name", 2.5f), 2.5f);
  // An integer may widen to a float, but a number is not cut down to fit: 0.5 is no int and gives
  // the default 3 rather than 0, and 9000000000 is above 2147483647, the largest 32-bit int, so
  // only GetLong returns it.
  EXPECT_EQ(config.GetFloat("count", 0), 7.0f);
  EXPECT_EQ(config.GetInt("rate", 3), 3);
  EXPECT_EQ(config.GetInt("big", 3), 3);
  EXPECT_EQ(config.GetLong("big", 3), 9000000000LL);
  EXPECT_EQ(config.GetBool("on", false), true);
  EXPECT_EQ(config.GetJson("count", "none"), "7");
  EXPECT_EQ(config.GetJson("absent", "none"), "none");
  EXPECT_TRUE(config.HasKey("rate"));
  EXPECT_FALSE(config.HasKey("absent"));
  EXPECT_EQ(config.GetKeys().size(), 5u);
}

TEST(RemoteConfigServices, TheRunningServicesKeepTheCacheInTheDataFolder) {
  // Declared before run so that the folder and the server outlive the engine that uses them.
  test::TempDir folder;
  LoopbackServer server;
  test::EngineRun run(eng::EngineConfig{.dataDir = folder.path()});
  auto& services = plat::Services::Current();
  services.SetRemoteConfigUrl(server.Url("/good"));
  // The cast to a reference throws std::bad_cast if the services hold another implementation,
  // which fails the test.
  auto& config = dynamic_cast<LocalRemoteConfig&>(services.remoteConfig());
  config.FetchConfigs({}, {});
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (config.pendingRequests() > 0 && std::chrono::steady_clock::now() < deadline) run.engine.Frame();
  EXPECT_EQ(config.origin(), ConfigOrigin::Remote);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "services" / "remote_config.json"));
}

}  // namespace
