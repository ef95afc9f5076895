#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace plat {

/// Where the configuration a remote-configuration service holds comes from.
enum class ConfigOrigin { Default, Cached, Remote };

/// How a fetch ended.
enum class ConfigRequestStatus { None, Failed, Success, Pending };

struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
  ConfigRequestStatus status = ConfigRequestStatus::None;
};

/// The remote-configuration service: it holds one JSON object of settings and fetches a fresh
/// one on request. Every fetch request is answered by exactly one fetch-completed notification,
/// possibly later and possibly on another thread; the getters answer at once from what is held,
/// and a key that is absent or holds a value of another type gives the default.
class RemoteConfig {
 public:
  using FetchCompleted = std::function<void(const ConfigResponse&)>;

  virtual ~RemoteConfig() = default;

  /// Asks for a fresh configuration; the attributes describe the user and the application.
  virtual void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) = 0;
  /// Adds a fetch-completed listener; the id leaves it with `UnsubscribeFetchCompleted`.
  virtual int SubscribeFetchCompleted(FetchCompleted listener) = 0;
  virtual void UnsubscribeFetchCompleted(int id) = 0;

  virtual ConfigOrigin origin() const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual long long GetLong(const std::string& key, long long defaultValue) const = 0;
  virtual std::string GetJson(const std::string& key, const std::string& defaultValue) const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::vector<std::string> GetKeys() const = 0;
};

}  // namespace plat
