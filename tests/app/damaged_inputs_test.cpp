// Damaged files and documents from outside: the whole application boots on each in simulated
// time, says in one line which file was wrong and how, and neither crashes nor hangs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "core/settings/quib_game_settings_cloud.h"
#include "engine/storage/save_data.h"
#include "game/levels_board.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_game_ui.h"
#include "platform/services/services.h"
#include "support/assets.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using game::TNGameState;

/// 100000 arrays, one inside the other.
std::string DeepArrays() { return std::string(100000, '[') + std::string(100000, ']'); }

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// A way a document can be damaged, and the words the log line gives for it.
struct Damage {
  const char* name;
  std::string text;
  std::string reason;
};

class DamagedInputs : public ::testing::Test {
 protected:
  /// Boots the application on the data folder and assets as they stand and runs it for
  /// `seconds`; the remote configuration is first fetched once the services are up, after 7.
  void Boot(const std::filesystem::path& assets, const std::string& remoteUrl = "", double seconds = 3) {
    eng::EngineConfig config;
    config.dataDir = data.path();
    config.assetsDir = assets;
    app::ApplicationOptions options;
    options.remoteConfigUrl = remoteUrl;
    application = std::make_unique<app::Application>(config, options);
    engine().RunFor(seconds);
  }

  eng::Engine& engine() { return application->engine(); }
  game::TNGameUI* Ui() { return engine().FindObjectOfType<game::TNGameUI>(); }
  bool InTheLobby() { return Ui() && Ui()->gameManager->CurrentGameState() == TNGameState::Lobby; }

  /// Whether one of the lines holds every fragment.
  static bool Said(const std::vector<std::string>& lines, const std::vector<std::string>& fragments) {
    for (const auto& line : lines) {
      bool all = true;
      for (const auto& fragment : fragments) all = all && line.find(fragment) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  test::LogCapture log;
  test::TempDir data;
  std::unique_ptr<app::Application> application;
};

// The save and the stored settings: the damaged file is set aside and the game starts from the
// last good copy or empty; a value of the wrong kind gives its key's default.
TEST_F(DamagedInputs, SavesAreSetAsideOrReadAroundAndTheGameStarts) {
  const std::vector<Damage> damages = {
      {"truncated", R"({"Lm_Experience": 40, "OnSou)", "is damaged (not JSON at byte"},
      {"not an object", "[1, 2, 3]", "is damaged (a JSON array, not an object)"},
      {"a number too large", R"({"Lm_Experience": 1e999})", "is damaged (a number beyond the range of a double)"},
      {"deep nesting", "{\"Lm_Experience\": " + DeepArrays() + "}", "is damaged (nested deeper than 64 levels)"},
      {"invalid UTF-8", "{\"PlayerNickName\": \"Bo\xff\xfe\"}", "holds bytes that are not UTF-8"},
  };
  for (const char* file : {"save.json", "settings.json"}) {
    for (const Damage& damage : damages) {
      SCOPED_TRACE(std::string(file) + ", " + damage.name);
      Write(data.path() / file, damage.text);
      log.warnings.clear();
      Boot(test::AssetsDir());
      EXPECT_TRUE(InTheLobby());
      EXPECT_TRUE(Said(log.warnings, {file, damage.reason})) << ::testing::PrintToString(log.warnings);
      EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
      application.reset();
      std::filesystem::remove_all(data.path());
      std::filesystem::create_directories(data.path());
    }
  }
}

// Values of the wrong kind or out of range in a save that reads: each key falls back or is
// clamped, with one line for each wrong kind, and the game plays on them.
TEST_F(DamagedInputs, SavedValuesOfTheWrongKindGiveTheirDefaults) {
  Write(data.path() / "save.json",
        R"({"Lm_Experience": "forty", "Lm_Money": 1e300, "PlayerNickName": 7, "Lm_Tutorial": [true]})");
  Boot(test::AssetsDir());
  ASSERT_TRUE(InTheLobby());
  auto& ladder = *Ui()->_levelsBoard;
  EXPECT_EQ(ladder.CurrentExperiencePlayer(), 0);
  EXPECT_EQ(ladder.Money(), INT_MAX) << "a number beyond the range is clamped";
  EXPECT_TRUE(Said(log.warnings, {"save.json", "\"Lm_Experience\" holds a string, not an int"}));
  EXPECT_TRUE(Said(log.warnings, {"save.json", "\"PlayerNickName\" holds a number, not a string"}));
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
  Ui()->gameManager->StartGame();
  engine().RunFor(1);
  EXPECT_NE(Ui()->gameManager->CurrentGameState(), TNGameState::Lobby);
}

// The shipped settings files: a damaged one stops what needs it with a line that names the
// file and what was wrong, and the program neither crashes nor hangs.
TEST_F(DamagedInputs, DamagedAssetsNameTheFileAndTheFault) {
  struct AssetDamage {
    const char* file;
    Damage damage;
  };
  const std::vector<AssetDamage> cases = {
      {"settings/QuibGameSettings.json", {"truncated", R"({"gameScenes": ["Ga)", "not valid JSON"}},
      {"settings/QuibGameSettings.json", {"wrong type", R"({"gameScenes": 5})", "key 'gameScenes': expected a list"}},
      {"settings/QuibGameSettings.json",
       {"deep nesting", "{\"gameScenes\": " + DeepArrays() + "}", "nested deeper than 64 levels"}},
      {"settings/QuibGameSettings.json",
       {"invalid UTF-8", "{\"gameprefix\": \"\xc3\x28\"}", "not valid JSON (not JSON at byte"}},
      {"game/ArenaValues.json", {"truncated", R"({"paintRadius": 2.)", "not valid JSON"}},
      {"game/ArenaValues.json", {"wrong type", R"({"paintRadius": "wide"})", "key 'paintRadius': expected a number"}},
      {"game/ArenaValues.json",
       {"huge whole number", R"({"payoutSeconds": 99999999999})", "key 'payoutSeconds': expected a whole number"}},
      {"game/ArenaValues.json",
       {"huge number", R"({"paintRadius": 1e300})", "key 'paintRadius': expected a number within"}},
      {"game/ArenaValues.json",
       {"number beyond a double", R"({"paintRadius": 1e999})", "a number beyond the range of a double"}},
      {"game/ArenaValues.json",
       {"deep nesting", "{\"rankNames\": " + DeepArrays() + "}", "nested deeper than 64 levels"}},
      {"settings/RemoteSettings.json",
       {"huge number", R"({"defaultCooldown": 1e300})", "key 'defaultCooldown': expected a number within"}},
      {"settings/RemoteSettings.json",
       {"deep nesting", "{\"defaultCooldown\": " + DeepArrays() + "}", "nested deeper than 64 levels"}},
  };
  for (const AssetDamage& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ", " + c.damage.name);
    test::TempDir assets;
    std::filesystem::copy(test::AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
    Write(assets.path() / c.file, c.damage.text);
    log.errors.clear();
    Boot(assets.path());
    EXPECT_TRUE(Said(log.errors, {std::filesystem::path(c.file).filename().string(), c.damage.reason}))
        << ::testing::PrintToString(log.errors);
    // Without its ad settings the game plays on, with interstitials off.
    EXPECT_EQ(InTheLobby(), std::string(c.file) == "settings/RemoteSettings.json");
    application.reset();
  }
}

// The remote configuration, as fetched and as cached from an earlier run: a damaged document
// leaves the values as they were, with a line naming where it came from and what was wrong.
TEST_F(DamagedInputs, DamagedRemoteDocumentsLeaveTheValuesAsTheyWere) {
  const std::vector<Damage> damages = {
      {"truncated", R"({"AdsShow": tr)", "not JSON at byte"},
      {"not an object", R"("AdsShow")", "not a JSON object"},
      {"a number too large", R"({"CooldownAdsShow": 1e999})", "a number beyond the range of a double"},
      {"deep nesting", "{\"AdsShow\": " + DeepArrays() + "}", "nested deeper than 64 levels"},
      {"invalid UTF-8", "{\"IronSourceAndroidId\": \"\xff\"}", "not JSON at byte"},
  };
  const auto remote = data.path() / "remote.json";
  const auto cache = data.path() / "services" / "remote_config.json";
  for (const Damage& damage : damages) {
    for (bool cached : {false, true}) {
      SCOPED_TRACE(std::string(damage.name) + (cached ? ", cached" : ", fetched"));
      Write(cached ? cache : remote, damage.text);
      log.warnings.clear();
      Boot(test::AssetsDir(), cached ? "" : "file://" + remote.string(), 10);
      EXPECT_TRUE(InTheLobby());
      std::string where = cached ? cache.filename().string() : remote.string();
      EXPECT_TRUE(Said(log.warnings, {"Remote configuration", where, damage.reason}))
          << ::testing::PrintToString(log.warnings);
      EXPECT_EQ(plat::Services::Current().remoteConfig().origin(), plat::ConfigOrigin::Default);
      EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
      application.reset();
      std::filesystem::remove_all(data.path());
      std::filesystem::create_directories(data.path());
    }
  }
}

// A document that reads but holds values of the wrong kind or beyond range: each key read
// gives its default, with one line naming the key.
TEST_F(DamagedInputs, RemoteValuesOfTheWrongKindGiveTheirDefaults) {
  const auto remote = data.path() / "remote.json";
  Write(remote, R"({"AdsShow": "yes", "CooldownAdsShow": 1e300, "IronSourceAndroidId": [1]})");
  Boot(test::AssetsDir(), "file://" + remote.string(), 10);
  ASSERT_TRUE(InTheLobby());
  auto& config = plat::Services::Current().remoteConfig();
  EXPECT_EQ(config.origin(), plat::ConfigOrigin::Remote);
  for (int read = 0; read < 2; ++read) {
    EXPECT_FALSE(config.GetBool("AdsShow", false));
    EXPECT_EQ(config.GetFloat("CooldownAdsShow", 30), 30);
    EXPECT_EQ(config.GetString("IronSourceAndroidId", "none"), "none");
  }
  auto remoteLines = std::count_if(log.warnings.begin(), log.warnings.end(),
                                   [](const std::string& line) { return line.starts_with("Remote configuration"); });
  EXPECT_EQ(remoteLines, 3) << "one line for each key, however often it is read";
  for (const char* key : {"\"AdsShow\" holds a string, not a bool", "\"CooldownAdsShow\" holds a number beyond",
                          "\"IronSourceAndroidId\" holds an array, not a string"}) {
    EXPECT_TRUE(Said(log.warnings, {"Remote configuration", key})) << ::testing::PrintToString(log.warnings);
  }
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

}  // namespace
