// Whole frames of the running game: drawn at the shipped quality into an unseen 540 x 960 window,
// and without drawing; and the start-up until the lobby is on screen.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench_app.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/tn_game_ui.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::milli>(elapsed).count(); }

/// Frames of a match in which the rival plays, each drawn and waited for, at a quality level
/// (2, the highest, is the shipped one); the counters give the median and the 99th percentile
/// of the frames, the processor time a frame took in all threads, and what the last one drew.
void DrawnMatchFrame(benchmark::State& state) {
  bench::BootedApp app(true);
  auto& display = app.engine().Get<eng::Display>();
  auto& renderer = app.engine().Get<eng::Renderer>();
  app.engine().RunFor(2);
  renderer.SetQualityLevel(static_cast<int>(state.range(0)));
  app.StartMatch();
  app.engine().RunFrames(60);  // the match's first second: the board is built and the rival aims
  std::vector<double> frames;
  const double processorBefore = bench::ProcessorMilliseconds();
  for (auto _ : state) {
    auto start = Clock::now();
    app.engine().Frame();
    display.Finish();
    double ms = Milliseconds(Clock::now() - start);
    frames.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  state.counters["all_threads_ms"] =
      (bench::ProcessorMilliseconds() - processorBefore) / static_cast<double>(frames.size());
  state.counters["median_ms"] = bench::Quantile(frames, 0.5);
  state.counters["p99_ms"] = bench::Quantile(frames, 0.99);
  state.counters["draws"] = renderer.stats().drawCalls + renderer.stats().shadowDrawCalls;
  state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
  state.counters["peak_MiB"] = bench::PeakMemoryMiB();
}
BENCHMARK(DrawnMatchFrame)->Arg(2)->Arg(1)->Arg(0)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

/// A whole match without drawing, from the start to its result: the counter gives how many
/// times faster than real time it ran.
void MatchWithoutDrawing(benchmark::State& state) {
  double simulated = 0;
  double wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::BootedApp app(false);
    app.engine().RunFor(2);
    app.StartMatch();
    auto& manager = app.arena().gameManager;
    state.ResumeTiming();
    auto start = Clock::now();
    double begun = app.engine().time().time();
    while (manager.CurrentGameState() == game::TNGameState::Game ||
           manager.CurrentGameState() == game::TNGameState::LoadLevel) {
      app.engine().RunFrames(60);
    }
    simulated += app.engine().time().time() - begun;
    wall += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["match_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(MatchWithoutDrawing)->Iterations(3)->Unit(benchmark::kMillisecond);

/// On the real clock, from the window's opening to the end of the first frame drawn after the
/// lobby was shown.
void StartUpToLobby(benchmark::State& state) {
  double frames = 0;
  for (auto _ : state) {
    bench::BootedApp app(true, true);
    auto& display = app.engine().Get<eng::Display>();
    auto lobbyShown = [&app] {
      auto* ui = app.engine().FindObjectOfType<game::TNGameUI>();
      return ui && ui->_windowLobby && ui->_windowLobby->activeInHierarchy();
    };
    for (bool shown = false; !shown; ++frames) {
      shown = lobbyShown();
      app.engine().Frame();
    }
    display.Finish();
  }
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(StartUpToLobby)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
