/*
 * Answers initialisation and anonymous sign-in one frame after the request, changing only members
 * in memory; initialising again once done returns at once.
 */
#include "platform/services/local_services.h"

#include "engine/async/waits.h"

namespace plat {

eng::Task<> LocalServicesCore::InitializeAsync() {
  if (state_ == ServicesState::Initialized) co_return;
  state_ = ServicesState::Initializing;
  co_await eng::NextFrame();
  state_ = ServicesState::Initialized;
}

eng::Task<> LocalAuthentication::SignInAnonymouslyAsync() {
  co_await eng::NextFrame();
  playerId_ = "anonymous-" + deviceId_;
}

}  // namespace plat
