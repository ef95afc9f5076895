#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace plat {

/// The social network's service. Once started (a frame after it is asked), application
/// events go as JSON lines to services/social.jsonl in the data folder.
class SocialNetwork {
 public:
  static void Init(const std::string& locale, const std::function<void(bool)>& onHideUnity,
                   std::function<void()> onInitComplete);
  static bool IsInitialized();
  static void ActivateApp();
  /// `parameters` is an object whose keys reach the service in the order given.
  static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                          const nlohmann::ordered_json& parameters);

 private:
  static eng::Task<> Complete(std::function<void()> onInitComplete);
};

/// The attribution service's component. Its start and its debug log go as JSON lines to
/// services/attribution.jsonl in the data folder; the developer key is used and never written.
class Attribution : public eng::Component {
 public:
  static void SetIsDebug(bool isDebug);
  static void InitSdk(const std::string& devKey, const std::string& appId, eng::Component* callbackObject);
  static void StartSdk();
  static void AFLog(const std::string& methodName, const std::string& message);
  /// Request-response and in-app-response events; ours raise none.
  static void OnRequestResponse(std::function<void()> handler);
  static void OnInAppResponse(std::function<void()> handler);
};

}  // namespace plat
