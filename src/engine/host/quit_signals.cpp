/*
 * Turns SIGINT and SIGTERM into a flag polled through raised(). The first QuitSignals saves the
 * old handlers and restores them when destroyed; nested ones leave the handlers alone but still
 * clear the flag.
 */
#include "engine/host/quit_signals.h"

#include <atomic>
#include <csignal>

namespace eng {
namespace {

std::atomic<bool> gRaised{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler may only touch a lock-free flag");

constexpr int kSignals[] = {SIGINT, SIGTERM};
struct sigaction gPrevious[2];
bool gInstalled = false;

extern "C" void OnQuitSignal(int) { gRaised.store(true); }

}  // namespace

QuitSignals::QuitSignals() {
  gRaised.store(false);
  if (gInstalled) return;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // System calls that can be restarted carry on after the signal instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
  gInstalled = owner_ = true;
}

QuitSignals::~QuitSignals() {
  if (!owner_) return;
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
  gInstalled = false;
}

bool QuitSignals::raised() { return gRaised.load(); }

}  // namespace eng
