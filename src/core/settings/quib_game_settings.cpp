/*
 * Loads the settings asset, then drives the platform services' start-up from a coroutine that
 * nobody waits for. The outcome is published through a flag in the engine's state, which
 * `QuibGameSettingsCloud::Run` polls before it asks for any configuration.
 */
#include "core/settings/quib_game_settings.h"

#include "core/base/quib_log.h"
#include "engine/async/waits.h"
#include "platform/services/services.h"

namespace core {
namespace {

struct ServicesStartupState {
  bool initializedAndAuthorized = false;
};

ServicesStartupState& StartupState() { return eng::engine().State<ServicesStartupState>(); }

}  // namespace

void QuibGameSettings::OnStart() {
  QuibSingleton::OnStart();
  try {
    quibGameSettingsSo = eng::engine().resources().Load<QuibGameSettingsSo>("QuibGameSettings");
  } catch (const std::exception& e) {
    QuibLog::LogError("QuibGameSettings", e.what());
  }
  // `Load` can also end in null without throwing, hence this second test; after an exception both
  // messages are logged. The services start-up begins either way.
  if (!quibGameSettingsSo) QuibLog::LogError("QuibGameSettings", "QuibSettings Not Loaded == null");
  InitServices();
}

std::string QuibGameSettings::AppVersion() const { return eng::engine().config().version; }

bool QuibGameSettings::ServicesInitializedAndAuthorized() { return StartupState().initializedAndAuthorized; }

void QuibGameSettings::SetServicesInitializedAndAuthorized(bool value) {
  StartupState().initializedAndAuthorized = value;
}

void QuibGameSettings::InitServices() { RunServicesStartup(); }

eng::Task<> QuibGameSettings::RunServicesStartup() {
  co_await eng::RealSeconds(5);
  while (true) {
    // The platform may complete its work on a thread of its own.
    co_await eng::SwitchToMainThread{};
    // These waits come before every attempt, so after an unfinished one the next follows about 16
    // s later: 15 s below, a frame, and 1 s here.
    co_await eng::NextFrame();
    co_await eng::Seconds{1};
    try {
      co_await TryInitializeServices();
    } catch (...) {
      QuibLog::LogException(std::current_exception());
    }
    if (plat::Services::Current().core().state() == plat::ServicesState::Initialized) co_return;
    co_await eng::Seconds{15};
  }
}

eng::Task<> QuibGameSettings::TryInitializeServices() {
  auto& services = plat::Services::Current();
  if (services.core().state() == plat::ServicesState::Uninitialized) co_await services.core().InitializeAsync();
  // The state is read again after the wait. If the core is still busy initialising, this attempt
  // ends without signing in and the loop comes back later.
  if (services.core().state() != plat::ServicesState::Initialized) co_return;
  if (!services.authentication().isSignedIn()) co_await services.authentication().SignInAnonymouslyAsync();
  SetServicesInitializedAndAuthorized(true);
}

}  // namespace core
