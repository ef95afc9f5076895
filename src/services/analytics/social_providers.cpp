/*
 * Connects two outside services to the game: one provider translates analytics bus events into
 * social network calls, the other starts the attribution service. Both add a factory to the
 * loader's analytics list and check ProviderAllowed before starting their service. The social
 * provider subscribes in its constructor, so events can arrive before the network is ready; until
 * then they are dropped, not queued.
 */
#include "services/analytics/social_providers.h"

#include <atomic>

#include "core/startup/quib_loader.h"
#include "engine/engine.h"
#include "platform/services/social_services.h"
#include "services/analytics/event_param.h"
#include "services/analytics/provider_settings.h"
#include "services/analytics/quib_analytics.h"

namespace {

// Engine state rather than a member, because the static event handlers have no provider instance
// to read.
struct SocialProviderState {
  std::atomic<bool> _inited{false};  // written where the social network calls back
};

SocialProviderState& State() { return eng::engine().State<SocialProviderState>(); }

using So = core::QuibGameSettingsSo;

}  // namespace

void QuibFacebookAnalyticsProvider::RegisterAtStartup() {
  core::QuibLoader::Lists().AnalyticsInitializeFuncList.Add(
      [] { return std::make_shared<QuibFacebookAnalyticsProvider>(); });
}

QuibFacebookAnalyticsProvider::QuibFacebookAnalyticsProvider() { RegisterEvents(); }
QuibFacebookAnalyticsProvider::~QuibFacebookAnalyticsProvider() {
  // The provider may be destroyed after the engine; the bus is then left alone.
  if (eng::Engine::Exists()) UnregisterEvents();
}

bool QuibFacebookAnalyticsProvider::inited() { return State()._inited; }

void QuibFacebookAnalyticsProvider::RegisterEvents() {
  // Zero means not subscribed. The test keeps a second call from delivering each event twice.
  if (!subscription_)
    subscription_ = svc::QuibAnalytics::OnLogEvent().Subscribe([](const svc::QuibGameEvent& e) { OnLogEvent(e); });
}

void QuibFacebookAnalyticsProvider::UnregisterEvents() {
  if (subscription_) svc::QuibAnalytics::OnLogEvent().Unsubscribe(subscription_);
  // Back to zero, so a repeated call does nothing and RegisterEvents can subscribe again.
  subscription_ = 0;
}

void QuibFacebookAnalyticsProvider::Initialize(bool consent, eng::Component& root) {
  (void)root;
  if (!svc::ProviderAllowed(consent, &So::facebookEnabled, &So::facebookInEditorEnabled)) return;
  plat::SocialNetwork::Init(
      "en_US", [](bool) {},
      [] {
        // OnLogEvent skips an application start that comes before the network is initialized, so
        // the first activation is made here.
        State()._inited = true;
        plat::SocialNetwork::ActivateApp();
      });
}

void QuibFacebookAnalyticsProvider::OnLogEvent(const svc::QuibGameEvent& gameEvent) {
  using svc::QuibAnalyticsEventType;
  if (gameEvent.quibAnalyticsEventType == QuibAnalyticsEventType::Level) {
    FireProgressionEvent(gameEvent);
  } else if (gameEvent.quibAnalyticsEventType == QuibAnalyticsEventType::Application) {
    auto kind = gameEvent.quibAnalyticsApplicationEventType;
    if ((kind == svc::QuibApplicationEventType::Started || kind == svc::QuibApplicationEventType::Resumed) &&
        plat::SocialNetwork::IsInitialized())
      plat::SocialNetwork::ActivateApp();
  }
}

void QuibFacebookAnalyticsProvider::FireProgressionEvent(const svc::QuibGameEvent& gameEvent) {
  try {
    // TryGetParam throws on a record without parameters, so that case is tested first.
    std::string level = gameEvent.EventParams ? gameEvent.TryGetParam<std::string>(svc::EventParam::MissionID) : "";
    if (!State()._inited) return;
    nlohmann::ordered_json parameters{{"fb_level", level}};  // the service gets the keys in this order
    // Start and Restart carry a description but no fb_success; Complete sends 1 and Fail sends 0.
    // Other kinds return without sending.
    switch (gameEvent.eventType) {
      case svc::QuibLevelEventType::Start: parameters["fb_description"] = "Level Started"; break;
      case svc::QuibLevelEventType::Complete:
        parameters["fb_success"] = 1;
        parameters["fb_num_items"] = 0;
        parameters["fb_description"] = "Level Complete";
        break;
      case svc::QuibLevelEventType::Fail:
        parameters["fb_success"] = 0;
        parameters["fb_num_items"] = 0;
        parameters["fb_description"] = "Level Failed";
        break;
      case svc::QuibLevelEventType::Restart: parameters["fb_description"] = "Level Restart"; break;
      default: return;
    }
    plat::SocialNetwork::LogAppEvent("fb_mobile_level_achieved", std::nullopt, parameters);
  } catch (...) {
    // An event that cannot be translated is dropped.
  }
}

void QuibAppsFlayer::RegisterAtStartup() {
  core::QuibLoader::Lists().AnalyticsInitializeFuncList.Add([] { return std::make_shared<QuibAppsFlayer>(); });
}

void QuibAppsFlayer::Initialize(bool consent, eng::Component& root) {
  if (!svc::ProviderAllowed(consent, &So::appsFlayerEnabled, &So::appsFlayerEnabledInEditor)) return;
  const auto& so = svc::ProviderSettings();
  auto& object = eng::engine().CreateObject("QuibAppsFlayer");
  object.AddComponent<plat::Attribution>();
  object.transform().SetParent(&root.object().transform(), true);
  // The debug switch is set before the SDK is initialized and started, so IsDebug must be chosen
  // before Initialize.
  plat::Attribution::SetIsDebug(IsDebug);
  plat::Attribution::InitSdk(so.appsFlayerDevKey, so.appsFlayerAppID, &root);
  plat::Attribution::StartSdk();
  // Both callbacks hold a plain this pointer, so the provider must live as long as they can be
  // called.
  plat::Attribution::OnRequestResponse([this] { AppsFlyerOnOnRequestResponse(); });
  plat::Attribution::OnInAppResponse([this] { AppsFlyerOnOnRequestResponse(); });
}

// This handler and the next three pass their text to AFLog under a fixed tag and change no state
// of the provider.
void QuibAppsFlayer::onConversionDataSuccess(const std::string& conversionData) {
  plat::Attribution::AFLog("didReceiveConversionData", conversionData);
}
void QuibAppsFlayer::onConversionDataFail(const std::string& error) {
  plat::Attribution::AFLog("didReceiveConversionDataWithError", error);
}
void QuibAppsFlayer::onAppOpenAttribution(const std::string& attributionData) {
  plat::Attribution::AFLog("onAppOpenAttribution", attributionData);
}
void QuibAppsFlayer::onAppOpenAttributionFailure(const std::string& error) {
  plat::Attribution::AFLog("onAppOpenAttributionFailure", error);
}
