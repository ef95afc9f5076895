#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/quib_singleton.h"
#include "core/base/shared_event.h"
#include "core/settings/quib_game_settings_so.h"
#include "platform/services/remote_config.h"

namespace core {

class QuibGameSettings;

/// Remote configuration for the framework and the game. Once the services are up and the
/// player signed in it asks for a fetch, raises `ConfigUpdated` on the main thread after every
/// completed fetch and asks again 40 s after each completion. The getters read whatever the
/// service holds at the moment of the call.
class QuibGameSettingsCloud : public QuibSingleton<QuibGameSettingsCloud> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.Scripts.GameSettings.QuibGameSettingsCloud";

  /// Attributes sent with every fetch; they carry nothing.
  struct userAttributes {};
  struct appAttributes {};

  static void RegisterAtStartup();
  /// Raised on the main thread after every completed fetch with the configuration's origin.
  /// Any thread may subscribe or unsubscribe while the engine runs. The list outlives every
  /// instance and lasts for the engine's run.
  static SharedEvent<plat::ConfigOrigin>& ConfigUpdated();

  void OnCreate() override;
  void OnDestroy() override;

  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  bool GetBool(const std::string& key, bool defaultValue) const;
  float GetFloat(const std::string& key, float defaultValue) const;
  int GetInt(const std::string& key, int defaultValue) const;
  long long GetLong(const std::string& key, long long defaultValue) const;
  std::string GetJson(const std::string& key, const std::string& defaultValue) const;
  bool HasKey(const std::string& key) const;
  std::vector<std::string> GetKeys() const;
  std::string GetUrl(QuibGameSettingsSo::UrlType urlType) const;
  std::string AbGroup() const;
  bool HasNewAppVersion() const;
  bool IsUdpAndroid() const;

  /// Asks the service for a fetch unless one is under way.
  void FetchConfigs();
  /// The service's fetch-completed handler; any thread.
  void OnFetchCompleted(plat::ConfigResponse response);

  bool fetchConfigsStarted() const { return _fetchConfigsStarted.load(); }

 private:
  eng::Task<> Run();
  eng::Task<> Completed(plat::ConfigResponse response);
  eng::Task<> FetchLater();
  static plat::RemoteConfig& Service();
  static void Fetch();
  std::string Prefix() const;

  QuibGameSettings* _quibGameSettings = nullptr;
  std::shared_ptr<QuibGameSettingsSo> _quibGameSettingsSo;
  std::atomic<bool> _fetchConfigsStarted{false};
  int fetchSubscription_ = 0;
};

}  // namespace core
