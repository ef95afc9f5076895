// Subscribing many listeners to one event, as a board of blocks does to its shared look.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/event.h"

namespace {

void SubscribeMany(benchmark::State& state) {
  for (auto _ : state) {
    eng::Event<int> event;
    std::vector<eng::Connection> connections;
    connections.reserve(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i) connections.push_back(event.Subscribe([](int) {}));
    benchmark::DoNotOptimize(event.size());
  }
}
BENCHMARK(SubscribeMany)->Arg(504)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
