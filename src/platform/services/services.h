#pragma once

#include <memory>

#include "platform/haptics/haptics.h"
#include "platform/links/links.h"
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
  Haptics& haptics();
  Links& links();

  void SetCore(std::unique_ptr<ServicesCore> core) { core_ = std::move(core); }
  void SetAuthentication(std::unique_ptr<Authentication> authentication) {
    authentication_ = std::move(authentication);
  }
  void SetHaptics(std::unique_ptr<Haptics> haptics) { haptics_ = std::move(haptics); }
  void SetLinks(std::unique_ptr<Links> links) { links_ = std::move(links); }

 private:
  std::unique_ptr<ServicesCore> core_;
  std::unique_ptr<Authentication> authentication_;
  std::unique_ptr<Haptics> haptics_;
  std::unique_ptr<Links> links_;
};

}  // namespace plat
