#include "platform/services/services.h"

#include "engine/engine.h"
#include "platform/haptics/local_haptics.h"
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

Haptics& Services::haptics() {
  if (!haptics_) haptics_ = std::make_unique<LocalHaptics>();
  return *haptics_;
}

}  // namespace plat

namespace plat {

Links& Services::links() {
  if (!links_) links_ = std::make_unique<LocalLinks>();
  return *links_;
}

}  // namespace plat
