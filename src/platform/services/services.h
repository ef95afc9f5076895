#pragma once

#include <memory>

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

  void SetCore(std::unique_ptr<ServicesCore> core) { core_ = std::move(core); }
  void SetAuthentication(std::unique_ptr<Authentication> authentication) {
    authentication_ = std::move(authentication);
  }

 private:
  std::unique_ptr<ServicesCore> core_;
  std::unique_ptr<Authentication> authentication_;
};

}  // namespace plat
