#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "platform/services/remote_config.h"

namespace plat {

/// What our remote configuration fetches from and where it keeps its copy.
struct RemoteConfigOptions {
  /// An `http`, `https` or `file` address; empty fetches nothing.
  std::string url;
  /// The last good configuration, read at start and written after each good fetch.
  std::filesystem::path cacheFile;
  double timeoutSeconds = 10;
  std::size_t maxBytes = 256 * 1024;
};

/// Our remote configuration: a JSON object fetched from the configured address and kept in a
/// cache file, so a restart begins with the last good values. The transfer is polled once a
/// frame on the main thread and never blocks it. A failed fetch (no server, a time-out, an
/// error status, a body too large or not a JSON object) keeps the held values and logs one
/// warning; it still completes. Certificates are always verified.
class LocalRemoteConfig : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(RemoteConfigOptions options);
  ~LocalRemoteConfig() override;

  void SetUrl(std::string url) { options_.url = std::move(url); }
  const std::string& url() const { return options_.url; }

  void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) override;
  int SubscribeFetchCompleted(FetchCompleted listener) override;
  void UnsubscribeFetchCompleted(int id) override;

  ConfigOrigin origin() const override { return origin_; }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  bool GetBool(const std::string& key, bool defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  int GetInt(const std::string& key, int defaultValue) const override;
  long long GetLong(const std::string& key, long long defaultValue) const override;
  std::string GetJson(const std::string& key, const std::string& defaultValue) const override;
  bool HasKey(const std::string& key) const override;
  std::vector<std::string> GetKeys() const override;

  /// Requests asked and not yet answered.
  int pendingRequests() const { return pending_; }

  struct Transfer;

 private:
  eng::Task<> Poll(std::shared_ptr<Transfer> transfer);
  void Finish(Transfer& transfer);
  void Complete(ConfigRequestStatus status);
  void LoadCache();
  void SaveCache() const;
  void Take(nlohmann::json values, ConfigOrigin origin);
  const nlohmann::json* Find(const std::string& key) const;
  using Kind = bool (nlohmann::json::*)() const noexcept;
  /// The value of `key` when it is of the kind; otherwise none, with one warning for the key
  /// while this document is held.
  const nlohmann::json* FindOfKind(const std::string& key, Kind kind, const char* wanted) const;
  const nlohmann::json* Refuse(const std::string& key, std::string_view what) const;

  RemoteConfigOptions options_;
  nlohmann::json values_ = nlohmann::json::object();
  ConfigOrigin origin_ = ConfigOrigin::Default;
  std::shared_ptr<Transfer> transfer_;
  mutable std::set<std::string> warnedKeys_;
  int pending_ = 0;
  int nextId_ = 0;
  std::vector<std::pair<int, FetchCompleted>> listeners_;
};

}  // namespace plat
