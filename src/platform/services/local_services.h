#pragma once

#include <string>

#include "platform/services/services_core.h"

namespace plat {

/// Our services core: it needs nothing outside the machine, and initialises a frame after it
/// is asked, as a real one answers later than the call.
class LocalServicesCore : public ServicesCore {
 public:
  ServicesState state() const override { return state_; }
  eng::Task<> InitializeAsync() override;

 private:
  ServicesState state_ = ServicesState::Uninitialized;
};

/// Anonymous sign-in against `LocalServicesCore`: succeeds a frame later with an id made from
/// the device's identifier.
class LocalAuthentication : public Authentication {
 public:
  explicit LocalAuthentication(std::string deviceId) : deviceId_(std::move(deviceId)) {}
  bool isSignedIn() const override { return !playerId_.empty(); }
  std::string playerId() const override { return playerId_; }
  eng::Task<> SignInAnonymouslyAsync() override;

 private:
  std::string deviceId_;
  std::string playerId_;
};

}  // namespace plat
