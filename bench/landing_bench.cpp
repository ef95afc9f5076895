// The cost of one landing in the running game: the physics step in which a ball touches a block,
// with everything its contact sets off (buff checks, the paint of every block within the radius,
// the recount of both shares, the head-up display's counts and the impact effect).

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "bench_app.h"
#include "engine/physics/physics.h"
#include "game/board/block.h"
#include "game/buffs/buff_manager.h"
#include "game/match/level_controller.h"
#include "game/match/tn_game_manager.h"
#include "game/weapon/bullet.h"

namespace {

/// Every layout preset made `columns` x `rows`, on the same centre and step.
void Resize(content::ArenaData& arena, int columns, int rows) {
  for (auto& preset : arena.presets) {
    glm::ivec2 size = preset->_sizeGridDefautl;  // rows, columns
    eng::Vec3 step = preset->_offsetDefault;
    eng::Vec3 center =
        preset->_startPosition +
        eng::Vec3(step.x * static_cast<float>(size.y - 1), 0, step.z * static_cast<float>(size.x - 1)) * 0.5f;
    eng::Vec3 start =
        center - eng::Vec3(step.x * static_cast<float>(columns - 1), 0, step.z * static_cast<float>(rows - 1)) * 0.5f;
    preset->_sizeGridDefautl = preset->_sizeGridGrass = {rows, columns};
    preset->_startPosition = preset->_startPositionGrass = start;
  }
}

/// The application booted in simulated time into a match whose sides hold fire, with no buffs
/// and no early win, so that only the benchmark's balls land.
class Match {
 public:
  Match(int columns, int rows) : app_(false) {
    engine().RunFor(2);
    arena_ = &app_.arena();
    Resize(*arena_, columns, rows);
    app_.StartMatch();
    engine().RunFor(0.5);
    arena_->players.SetStatePlayer(false);
    arena_->players.SetStateAI(false);
    for (auto* buffs : engine().FindObjectsOfType<game::BuffManager>()) buffs->SetEnabled(false);
    for (auto* control : engine().FindObjectsOfType<game::LevelController>()) control->SetEnabled(false);
    engine().RunFor(0.1);
    blocks_ = engine().FindObjectsOfType<game::Block>();
  }

  eng::Engine& engine() { return app_.engine(); }
  std::size_t blockCount() const { return blocks_.size(); }

  /// A ball of `side` laid just above a block at random, falling onto it.
  void LayBall(int side) {
    game::Block& block = *blocks_[std::uniform_int_distribution<std::size_t>(0, blocks_.size() - 1)(random_)];
    const auto& ball = side == 0 ? arena_->playerBall : arena_->rivalBall;
    eng::Vec3 at = block.transform().position() + eng::Vec3(0.01f, 0.34f, 0.01f);
    auto& made = engine().Instantiate(*ball, at, eng::Quat(1, 0, 0, 0));
    auto* bullet = made.GetComponent<game::Bullet>();
    bullet->Init(side == 0 ? &arena_->playerSide : &arena_->rivalSide, 0, false, false, nullptr);
    bullet->Shot(eng::Vec3(0, -1, 0), 5 * arena_->values.ballMass);
  }

  /// One fixed step of the physics, with its contacts delivered.
  void Step() { engine().Get<eng::Physics>().FixedStep(eng::Time::kFixedStep); }

 private:
  bench::BootedApp app_;
  content::ArenaData* arena_ = nullptr;
  std::vector<game::Block*> blocks_;
  std::mt19937 random_{7};
};

/// Landings of both sides in turn on random blocks; each iteration times the one step in which
/// the ball lands, then runs a frame untimed, in which the ball and its effect are removed.
void Landing(benchmark::State& state) {
  Match match(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  int side = 0;
  for (auto _ : state) {
    match.LayBall(side);
    side = 1 - side;
    auto start = std::chrono::steady_clock::now();
    match.Step();
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    match.engine().RunFrames(1);
  }
  state.counters["blocks"] = static_cast<double>(match.blockCount());
}
// The shipped board (18 x 28, the first preset) and one of 100 x 100.
BENCHMARK(Landing)->Args({18, 28})->Args({100, 100})->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
