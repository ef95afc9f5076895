/*
 * Replaces the remote configuration service with one the test steers: it fills `values`, lets the
 * code under test subscribe and fetch, then calls Complete to notify the listeners. A fetch by
 * itself delivers nothing.
 */
#pragma once

#include <atomic>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/remote_config.h"

namespace test {

/// A remote configuration whose values and completions the test sets by hand.
class FakeRemoteConfig : public plat::RemoteConfig {
 public:
  void FetchConfigs(const nlohmann::json&, const nlohmann::json&) override {
    // Counted before the throw, so refused fetches are included.
    ++fetches;
    if (failFetch) throw std::runtime_error("fetch refused");
  }
  int SubscribeFetchCompleted(FetchCompleted listener) override {
    // With 2 here, two subscriptions throw and the third succeeds with id 1, as failed ones use up
    // no id.
    if (failSubscribes > 0) {
      --failSubscribes;
      throw std::runtime_error("service unreachable");
    }
    listeners.emplace_back(++nextId, std::move(listener));
    return nextId;
  }
  void UnsubscribeFetchCompleted(int id) override {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
  }
  void Complete(plat::ConfigOrigin origin) {
    // A listener may subscribe or unsubscribe while it runs, which would break a loop over
    // `listeners` itself. One removed during the round is still called in it.
    auto copy = listeners;
    for (auto& [id, listener] : copy) listener({origin, plat::ConfigRequestStatus::Success});
  }
  plat::ConfigOrigin origin() const override { return plat::ConfigOrigin::Default; }
  std::string GetString(const std::string& key, const std::string& d) const override {
    auto it = values.find(key);
    // A value of another type counts as missing: the number 5 yields the default.
    return it != values.end() && it->is_string() ? it->get<std::string>() : d;
  }
  // This getter and the four below ignore `values`.
  bool GetBool(const std::string&, bool d) const override { return d; }
  float GetFloat(const std::string&, float d) const override { return d; }
  int GetInt(const std::string&, int d) const override { return d; }
  long long GetLong(const std::string&, long long d) const override { return d; }
  std::string GetJson(const std::string&, const std::string& d) const override { return d; }
  bool HasKey(const std::string& key) const override { return values.contains(key); }
  std::vector<std::string> GetKeys() const override { return {}; }

  nlohmann::json values = nlohmann::json::object();
  std::atomic<int> fetches{0};
  bool failFetch = false;  // the next fetches throw
  int failSubscribes = 0;  // so many subscriptions throw before one succeeds
  std::vector<std::pair<int, FetchCompleted>> listeners;
  int nextId = 0;
};

}  // namespace test
