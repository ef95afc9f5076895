#pragma once

#include <memory>
#include <string>

#include "platform/services/ad_mediation.h"
#include "platform/services/link_opener.h"
#include "platform/services/remote_config.h"
#include "platform/services/services_core.h"

namespace plat {

/// The outside services of the running engine. Each starts as our local implementation the
/// first time it is asked for; a studio's build or a test sets its own before start-up.
class Services {
 public:
  /// The services of the running engine.
  static Services& Current();

  ServicesCore& core();
  Authentication& authentication();

  /// Remote configuration; ours fetches from the address given by `SetRemoteConfigUrl` and
  /// keeps its cache in services/remote_config.json in the data folder.
  RemoteConfig& remoteConfig();
  /// The address our remote configuration fetches from; empty fetches nothing.
  void SetRemoteConfigUrl(const std::string& url);
  const std::string& remoteConfigUrl() const { return remoteConfigUrl_; }
  void SetRemoteConfig(std::unique_ptr<RemoteConfig> remoteConfig) { remoteConfig_ = std::move(remoteConfig); }

  /// Ad mediation; ours is `LocalAdMediation`.
  AdMediation& adMediation();
  void SetAdMediation(std::unique_ptr<AdMediation> adMediation) { adMediation_ = std::move(adMediation); }

  /// The system's link opener; ours is `LocalLinkOpener`.
  LinkOpener& linkOpener();
  void SetLinkOpener(std::unique_ptr<LinkOpener> linkOpener) { linkOpener_ = std::move(linkOpener); }

  void SetCore(std::unique_ptr<ServicesCore> core) { core_ = std::move(core); }
  void SetAuthentication(std::unique_ptr<Authentication> authentication) {
    authentication_ = std::move(authentication);
  }

 private:
  std::unique_ptr<ServicesCore> core_;
  std::unique_ptr<Authentication> authentication_;
  std::unique_ptr<RemoteConfig> remoteConfig_;
  std::unique_ptr<AdMediation> adMediation_;
  std::unique_ptr<LinkOpener> linkOpener_;
  std::string remoteConfigUrl_;
};

}  // namespace plat
