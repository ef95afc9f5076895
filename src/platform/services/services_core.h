#pragma once

#include <string>

#include "engine/async/task.h"

namespace plat {

enum class ServicesState { Uninitialized, Initializing, Initialized };

/// The outside services' core: it must be initialised before any service answers. A studio
/// plugs its vendor's core in by implementing this; ours is `LocalServicesCore`.
class ServicesCore {
 public:
  virtual ~ServicesCore() = default;
  virtual ServicesState state() const = 0;
  /// Completes when the core is initialised; fails when it cannot be.
  virtual eng::Task<> InitializeAsync() = 0;
};

/// Player sign-in with the services core.
class Authentication {
 public:
  virtual ~Authentication() = default;
  virtual bool isSignedIn() const = 0;
  virtual std::string playerId() const = 0;
  /// Completes when the player is signed in without an account of their own; fails otherwise.
  virtual eng::Task<> SignInAnonymouslyAsync() = 0;
};

}  // namespace plat
