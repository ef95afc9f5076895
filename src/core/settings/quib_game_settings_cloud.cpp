/*
 * Keeps remote configuration flowing into the game. `Run` waits for the services flag, subscribes
 * and makes the first request; each completion goes from `OnFetchCompleted` to `Completed`, which
 * moves to the main thread, tells the listeners and schedules the next request through
 * `FetchLater`. The getters hold no copy of the values and ask the service each time, with the
 * settings asset supplying link defaults and the prefix of the version keys.
 */
#include "core/settings/quib_game_settings_cloud.h"

#include "core/base/quib_log.h"
#include "core/settings/quib_game_settings.h"
#include "core/settings/quib_version_check.h"
#include "core/startup/quib_loader.h"
#include "engine/async/waits.h"
#include "engine/engine.h"
#include "platform/services/services.h"

namespace core {
namespace {

struct ConfigUpdatedListeners {
  SharedEvent<plat::ConfigOrigin> event;
};

}  // namespace

void QuibGameSettingsCloud::RegisterAtStartup() {
  // Only queues the creation; the instance comes into being when the loader runs this list.
  QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Add([] { InstantiateSingleton(true); });
}

SharedEvent<plat::ConfigOrigin>& QuibGameSettingsCloud::ConfigUpdated() {
  return eng::engine().State<ConfigUpdatedListeners>().event;
}

plat::RemoteConfig& QuibGameSettingsCloud::Service() { return plat::Services::Current().remoteConfig(); }

void QuibGameSettingsCloud::Fetch() {
  Service().FetchConfigs(nlohmann::json::object(), nlohmann::json::object());  // userAttributes, appAttributes
}

void QuibGameSettingsCloud::OnCreate() {
  QuibSingleton::OnCreate();
  Run();
}

void QuibGameSettingsCloud::OnDestroy() {
  // The handler holds a raw pointer to this object, so it must be removed before the object goes.
  // Zero stands for no subscription.
  if (fetchSubscription_) Service().UnsubscribeFetchCompleted(fetchSubscription_);
  fetchSubscription_ = 0;
  QuibSingleton::OnDestroy();
}

eng::Task<> QuibGameSettingsCloud::Run() {
  _quibGameSettings = QuibGameSettings::Instance();
  // The asset is taken once. If it is null here, `GetUrl` works from built-in defaults, `Prefix`
  // is empty and `IsUdpAndroid` is false.
  if (_quibGameSettings) _quibGameSettingsSo = _quibGameSettings->quibGameSettingsSo;
  auto& services = plat::Services::Current();
  // An address the service already has wins over the asset's. This is settled before the first
  // fetch, which needs the address.
  if (_quibGameSettingsSo && !_quibGameSettingsSo->remoteConfigUrl.empty() && services.remoteConfigUrl().empty())
    services.SetRemoteConfigUrl(_quibGameSettingsSo->remoteConfigUrl);
  while (!QuibGameSettings::ServicesInitializedAndAuthorized()) co_await eng::Seconds{1};
  while (true) {
    bool failed = false;
    try {
      co_await eng::Frames{5};
      auto* self = this;
      // Subscribing comes before the request, so that even a completion arriving at once finds its
      // handler.
      fetchSubscription_ = Service().SubscribeFetchCompleted(
          [self](const plat::ConfigResponse& response) { self->OnFetchCompleted(response); });
      FetchConfigs();
      co_return;
    } catch (...) {
      // Dropping the subscription before the next attempt keeps one completion from reaching
      // several handlers.
      if (fetchSubscription_) Service().UnsubscribeFetchCompleted(fetchSubscription_);
      fetchSubscription_ = 0;
      QuibLog::LogException(std::current_exception());
      failed = true;
    }
    // A `co_await` is not allowed inside a catch handler, so the flag carries the failure out to
    // this wait.
    if (failed) co_await eng::Seconds{15};
  }
}

void QuibGameSettingsCloud::FetchConfigs() {
  // Test and set are one atomic step, so of two simultaneous callers only one goes on.
  // `OnFetchCompleted` clears the flag, possibly from another thread.
  if (_fetchConfigsStarted.exchange(true)) return;
  try {
    Fetch();
  } catch (...) {
    QuibLog::LogException(std::current_exception());
  }
}

void QuibGameSettingsCloud::OnFetchCompleted(plat::ConfigResponse response) {
  _fetchConfigsStarted.store(false);
  Completed(response);
}

// The response is taken by value because the coroutine outlives the handler's call; its own copy
// survives the switch of threads.
eng::Task<> QuibGameSettingsCloud::Completed(plat::ConfigResponse response) {
  co_await eng::SwitchToMainThread{};
  try {
    ConfigUpdated().Raise(response.origin);
    // Not awaited, so this coroutine ends without sitting through the 40 s.
    FetchLater();
  } catch (...) {
    QuibLog::LogException(std::current_exception());
  }
}

eng::Task<> QuibGameSettingsCloud::FetchLater() {
  co_await eng::Seconds{40};
  try {
    Fetch();
  } catch (...) {
    QuibLog::LogException(std::current_exception());
  }
}

std::string QuibGameSettingsCloud::GetString(const std::string& key, const std::string& defaultValue) const {
  return Service().GetString(key, defaultValue);
}
bool QuibGameSettingsCloud::GetBool(const std::string& key, bool defaultValue) const {
  return Service().GetBool(key, defaultValue);
}
float QuibGameSettingsCloud::GetFloat(const std::string& key, float defaultValue) const {
  return Service().GetFloat(key, defaultValue);
}
int QuibGameSettingsCloud::GetInt(const std::string& key, int defaultValue) const {
  return Service().GetInt(key, defaultValue);
}
long long QuibGameSettingsCloud::GetLong(const std::string& key, long long defaultValue) const {
  return Service().GetLong(key, defaultValue);
}
std::string QuibGameSettingsCloud::GetJson(const std::string& key, const std::string& defaultValue) const {
  return Service().GetJson(key, defaultValue);
}
bool QuibGameSettingsCloud::HasKey(const std::string& key) const { return Service().HasKey(key); }
std::vector<std::string> QuibGameSettingsCloud::GetKeys() const { return Service().GetKeys(); }

std::string QuibGameSettingsCloud::GetUrl(QuibGameSettingsSo::UrlType urlType) const {
  // A default-made asset stands in for a missing one, so the standard keys are still looked up
  // remotely. The asset's link is returned only when the service has no value for the key.
  QuibGameSettingsSo fallback;
  const QuibGameSettingsSo& so = _quibGameSettingsSo ? *_quibGameSettingsSo : fallback;
  auto [key, link] = so.GetUrl(urlType);
  return GetString(key, link);
}

std::string QuibGameSettingsCloud::AbGroup() const { return GetString("quib.ABGroup", "U"); }

bool QuibGameSettingsCloud::IsUdpAndroid() const { return _quibGameSettingsSo && _quibGameSettingsSo->isUDPAndroid; }

std::string QuibGameSettingsCloud::Prefix() const {
  if (!_quibGameSettingsSo || _quibGameSettingsSo->gameprefix.empty()) return "";
  // With the prefix "abc" the iOS version key becomes "abc.quib.version.ios"; with none, no
  // leading dot is added.
  return _quibGameSettingsSo->gameprefix + ".";
}

bool QuibGameSettingsCloud::HasNewAppVersion() const {
  std::string key;
  switch (eng::engine().config().platform) {
    case eng::PlatformKind::IPhone: key = Prefix() + "quib.version.ios"; break;
    case eng::PlatformKind::Android:
      if (IsUdpAndroid()) return false;
      key = Prefix() + "quib.version.android";
      break;
    // The editor reads the Android key, without the `isUDPAndroid` test.
    case eng::PlatformKind::Editor: key = Prefix() + "quib.version.android"; break;
    default: return false;
  }
  const std::string& version = eng::engine().config().version;
  // The running version is also the default, so without a remote value it is compared with itself.
  return QuibVersionCheck::GreaterThan(GetString(key, version), version);
}

}  // namespace core
