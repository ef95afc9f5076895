/*
 * Drives the engine in real time: each pass polls input, checks for quit, then either idles while
 * minimised or runs one frame and sleeps out the rest of its slot. Polling comes first so that a
 * close or minimise takes effect before another frame runs. Idle pauses the engine and sets
 * pausedByHost_, which tells the loop to resume it later.
 */
#include "engine/host/host.h"

#include <chrono>
#include <thread>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/quit_signals.h"
#include "engine/input/input.h"

namespace eng {

Host::Host(Engine& engine, HostConfig config)
    : engine_(engine),
      config_(std::move(config)),
      pacer_(config_.framesPerSecond),
      pacedRate_(config_.framesPerSecond) {
  if (!config_.clock) config_.clock = engine_.config().clock ? engine_.config().clock : &Host::SteadySeconds;
  if (!config_.sleep) {
    config_.sleep = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
  }
}

double Host::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int Host::Run() {
  // Lives until Run returns, so a signal during Shutdown still only sets the flag.
  QuitSignals signals;
  Input* input = engine_.Find<Input>();
  while (true) {
    if (input) input->Poll();
    if (QuitAsked(input)) break;
    if (input && input->minimized()) {
      Idle(input);
      continue;
    }
    if (pausedByHost_) {
      pausedByHost_ = false;
      engine_.SetPaused(false);
      pacer_.Reset();
    }
    FollowTargetFrameRate();
    double start = config_.clock();
    engine_.Frame();
    ++frames_;
    double wait = pacer_.WaitAfterFrame(start, config_.clock());
    if (wait > 0) config_.sleep(wait);
  }
  if (QuitSignals::raised()) Log::Info("quit signal: shutting down");
  engine_.Shutdown();
  return 0;
}

void Host::FollowTargetFrameRate() {
  int target = engine_.targetFrameRate();
  double framesPerSecond = target > 0 ? target : config_.framesPerSecond;
  // Replaced only on a change, since a new pacer starts without a schedule. Targets of 0 or below
  // fall back to the configured rate.
  if (framesPerSecond != pacedRate_) {
    pacedRate_ = framesPerSecond;
    pacer_ = FramePacer(framesPerSecond);
  }
}

bool Host::QuitAsked(const Input* input) const {
  return QuitSignals::raised() || engine_.quitRequested() || (input && input->closeRequested());
}

void Host::Idle(Input* input) {
  if (!pausedByHost_) {
    pausedByHost_ = true;
    engine_.SetPaused(true);
  }
  if (config_.waitForEvents) {
    config_.waitForEvents(config_.idleWaitSeconds);
  } else {
    // Run calls Idle only with an Input, so the pointer is not null here.
    input->WaitForEvents(config_.idleWaitSeconds);
  }
}

}  // namespace eng
