#include "platform/services/services.h"

#include "engine/engine.h"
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

}  // namespace plat
