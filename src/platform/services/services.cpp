/*
 * Hands out the running engine's services, creating the local implementation when an accessor
 * finds its pointer empty. A service set beforehand is returned instead, and then no local one is
 * built.
 */
#include "platform/services/services.h"

#include "engine/engine.h"
#include "platform/services/local_remote_config.h"
#include "platform/services/local_services.h"

namespace plat {

Services& Services::Current() { return eng::Engine::Current().State<Services>(); }

ServicesCore& Services::core() {
  if (!core_) core_ = std::make_unique<LocalServicesCore>();
  return *core_;
}

Authentication& Services::authentication() {
  if (!authentication_) {
    authentication_ = std::make_unique<LocalAuthentication>(eng::Engine::Current().config().device.uniqueIdentifier);
  }
  return *authentication_;
}

RemoteConfig& Services::remoteConfig() {
  if (!remoteConfig_) {
    RemoteConfigOptions options;
    options.url = remoteConfigUrl_;
    const auto& dataDir = eng::Engine::Current().config().dataDir;
    // Without a data folder the cache path stays empty, which turns off both loading and saving of
    // the cache.
    if (!dataDir.empty()) options.cacheFile = dataDir / "services" / "remote_config.json";
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(std::move(options));
  }
  return *remoteConfig_;
}

AdMediation& Services::adMediation() {
  if (!adMediation_) adMediation_ = std::make_unique<LocalAdMediation>();
  return *adMediation_;
}

LinkOpener& Services::linkOpener() {
  if (!linkOpener_) linkOpener_ = std::make_unique<LocalLinkOpener>();
  return *linkOpener_;
}

void Services::SetRemoteConfigUrl(const std::string& url) {
  remoteConfigUrl_ = url;
  // The stored address serves a service created later; this line updates one that already exists.
  // The cast gives null when there is none or it is another implementation.
  if (auto* local = dynamic_cast<LocalRemoteConfig*>(remoteConfig_.get())) local->SetUrl(url);
}

}  // namespace plat
