/*
 * Covers the buffs that lie on blocks, the loop that spawns them, and the pool their objects come
 * from. A buff is taken from the pool, tied to the manager and put on a block; a ball's landing,
 * or a direct collision call, then sets it off. Some tests throw a real ball and wait for its
 * landings, while others place a ball far off and call the buff by hand to see its effect alone.
 * The pool tests at the end use plain templates to pin down reuse, callbacks and rotation.
 */
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "arena_fixture.h"

namespace {

using arena::Arena;
using arena::ArenaOptions;
using eng::Vec3;
using game::TNGameState;

/// A board of 10 x 10, large enough that no landing here wins early.
ArenaOptions WithBuffs(float seconds = 1000) {
  ArenaOptions options;
  options.rows = options.columns = 10;
  options.withBuffManager = true;
  // This is the wait between spawns. The default of 1000 outlasts the tests, so the manager adds
  // nothing to the buffs placed by hand; the spawn tests pass 1 instead.
  options.buffSeconds = seconds;
  return options;
}

/// A match with the buff manager, the computer switched off, and buffs placed by hand.
struct BuffArena : Arena {
  explicit BuffArena(ArenaOptions options = WithBuffs()) : Arena(options) {
    StartMatch();
    players.SetStateAI(false);
  }
  // Follows the order a buff needs: out of the pool, initialised with the manager, then handed to
  // the block. The zero position is only a start, since the block puts the buff in its place.
  game::Buff& Place(const std::shared_ptr<eng::Template>& source, game::Block& block) {
    auto& buff = *game::PoolManager::GetPool(*source, Vec3(0)).GetComponent<game::Buff>();
    buff.Init(*buffManager);
    block.SpawnBuff(buff);
    return buff;
  }
  /// A ball that comes down on the block at (-0.5, -8.5), among plain blocks, moving along +x.
  eng::Ref<game::Bullet> Lob() { return LaunchBall(Vec3(-3, 2, -8.2f), Vec3(3, 3, 0)); }
  // The count is the total since the arena was built, not the number of new landings. Returns
  // false if the limit of 3 passes first.
  bool RunUntilLandings(std::size_t count) {
    return RunUntil([&] { return landings.size() >= count; }, 3);
  }
  std::size_t Balls() { return engine.FindObjectsOfType<game::Bullet>().size(); }
};

// One landing sets off the buffs on several blocks around it. The spring alone sends the ball on,
// but a bomb or a multiplier within the same landing ends the ball in spite of the spring.
TEST(Spring, LaunchesTheBallAgainAmongPlainBlocksUnlessABombOrAMultiplierEndsIt) {
  enum class Beside { Nothing, Bomb, Multiplier };
  for (Beside beside : {Beside::Nothing, Beside::Bomb, Beside::Multiplier}) {
    BuffArena arena;
    arena.Place(arena.springTemplate, arena.BlockAt(4, 5));
    if (beside == Beside::Bomb) arena.Place(arena.bombTemplate, arena.BlockAt(4, 3));
    if (beside == Beside::Multiplier) arena.Place(arena.x2Template, arena.BlockAt(4, 3));
    eng::Ref<game::Bullet> ball = arena.Lob();
    ASSERT_TRUE(arena.RunUntilLandings(1));
    // An ended ball is still there at the moment of the landing, so a frame passes before the
    // handle is tested.
    arena.engine.RunFrames(1);
    if (beside != Beside::Nothing) {
      EXPECT_FALSE(ball) << "ended by the bomb or the multiplier";
      continue;
    }
    ASSERT_TRUE(ball) << "the spring's launch outlives the plain blocks";
    EXPECT_EQ(ball->CurrentState(), game::Bullet::StateBullet::Fly);
    EXPECT_FALSE(arena.BlockAt(4, 5).HaveBuff()) << "the spring went back to the pool";
    ASSERT_TRUE(arena.RunUntilLandings(2));
    // The second landing must lie further along +x, the direction of the throw, so the spring
    // keeps the ball's heading.
    EXPECT_GT(arena.landings[1].position.x, arena.landings[0].position.x + 0.5f) << "on along its first direction";
  }
}

TEST(Spring, OneKeptOnItsBlockActsOnEveryLandingUntilItsFeedbackEnds) {
  BuffArena arena;
  auto& spring = static_cast<game::BuffSpring&>(arena.Place(arena.springTemplate, arena.BlockAt(4, 5)));
  // Keeps the spring on its block after it acts, so a second ball can meet the same one.
  spring._autoDestroy = false;
  for (int throws = 0; throws < 2; ++throws) {
    eng::Ref<game::Bullet> ball = arena.Lob();
    // Landings pile up over both throws, so each throw waits for one more than it found.
    std::size_t before = arena.landings.size();
    ASSERT_TRUE(arena.RunUntilLandings(before + 1));
    arena.engine.RunFrames(1);
    EXPECT_TRUE(ball) << "throw " << throws;
    EXPECT_EQ(arena.BlockAt(4, 5).CurrentBuff(), &spring);
    // Lets the thrown ball finish its flight before the next throw.
    arena.Run(3);
  }
  EXPECT_EQ(arena.buffManager->LiveCount(), 0u) << "not live since its first completion";
  // Ending the feedback by hand is what frees the block and switches the object off; until then
  // the spring stays in place though the manager no longer counts it.
  spring.CompleteFeedbacks();
  EXPECT_FALSE(arena.BlockAt(4, 5).HaveBuff());
  EXPECT_FALSE(spring.object().activeSelf());
}

// Distance is taken in space from the bomb, which sits 0.6 above its block. With blocks one apart,
// the corner is at 0.6, its two neighbours at about 1.17 and the diagonal one at about 1.54. A
// block two steps away is at about 2.09, outside the radius of 2, so four are painted. Measured
// from the block itself, those at exactly 2 would count too.
TEST(Buffs, ABombEndsTheBallAndPaintsAroundItself) {
  BuffArena arena;
  game::Block& corner = arena.BlockAt(0, 0);
  auto& bomb = static_cast<game::BuffBomb&>(arena.Place(arena.bombTemplate, corner));
  bomb._radius = 2.0f;
  // The ball is far from the board, so nothing but the direct call below can set off the bomb.
  eng::Ref<game::Bullet> ball = arena.LaunchBall(Vec3(50, 50, 50), Vec3(0, 1, 0));
  bomb.OnBallCollision(*ball);
  // The end is marked at once while the object still exists, which is why the handle can still be
  // read here.
  EXPECT_TRUE(ball->ended());
  for (game::Block* block : arena.Blocks()) {
    bool near = glm::distance(block->transform().position(), bomb.transform().position()) <= 2.0f;
    EXPECT_EQ(block->CurrentPlayer() == &arena.playerSide, near);
  }
  EXPECT_EQ(arena.Owned(0), 4) << "measured from the bomb, 0.6 above its block";
  EXPECT_FALSE(corner.HaveBuff());
  EXPECT_EQ(arena.landings.size(), 1u) << "its effect";
}

TEST(Buffs, AMultiplierThrowsItsCountOfOneBounceBalls) {
  BuffArena arena;
  auto& buff = static_cast<game::BuffMultiplier&>(arena.Place(arena.x2Template, arena.BlockAt(1, 1)));
  buff._multiplier = game::BuffMultiplier::Multiplier::X10;
  // Place has already initialised the buff with its former multiplier; a second Init switches the
  // visible model to the one for the new value.
  buff.Init(*arena.buffManager);
  EXPECT_TRUE(buff._models[5]->activeSelf());
  EXPECT_FALSE(buff._models[0]->activeSelf());
  eng::Ref<game::Bullet> ball = arena.LaunchBall(Vec3(50, 50, 50), Vec3(0, 1, 0));
  buff.OnBallCollision(*ball);
  EXPECT_TRUE(ball->ended());
  int thrown = 0;
  float rise = 0;
  for (game::Bullet* made : arena.engine.FindObjectsOfType<game::Bullet>()) {
    // The ball that set off the buff can still turn up in the search, so it is left out of the
    // count.
    if (made == ball.Get()) continue;
    ++thrown;
    EXPECT_EQ(made->CountCollision(), 1);
    EXPECT_GE(made->Force(), 5);
    EXPECT_LE(made->Force(), 10);
    Vec3 velocity = made->GetComponent<eng::RigidBody>()->velocity();
    // The upward part of the velocity over its length is the sine of the climb angle. An average
    // below 0.5 means a climb of less than 30 degrees.
    rise += velocity.y / glm::length(velocity);
  }
  EXPECT_EQ(thrown, 10);
  EXPECT_LT(rise / 10, 0.5f) << "a wide, flat spread";
}

TEST(Buffs, TheSpawnLoopKeepsOneMoreThanItsLimitAndEachMatchStartsEmpty) {
  BuffArena arena(WithBuffs(1));  // no ball meets them, so they all stay live
  // With one second between spawns, 5.5 seconds give five buffs. At five the loop still goes on to
  // wait and spawn a sixth, and only then stops, so the next five seconds add just one.
  arena.Run(5.5);
  EXPECT_EQ(arena.buffManager->LiveCount(), 5u);
  arena.Run(5);
  EXPECT_EQ(arena.buffManager->LiveCount(), 6u) << "the count is tested before the wait, not before the spawn";
  int placed = 0;
  for (game::Block* block : arena.Blocks()) placed += block->HaveBuff();
  // Six blocks hold a buff for six live ones, so no two share a block.
  EXPECT_EQ(placed, 6);

  arena.gameManager.SetGameState(TNGameState::LevelComplete);
  arena.gameManager.LoadNextLevel();
  EXPECT_EQ(arena.buffManager->LiveCount(), 0u);
  // Three new buffs in 3.5 seconds show that the loop, stopped at its limit on the old board, runs
  // again.
  arena.Run(3.5);
  EXPECT_EQ(arena.buffManager->LiveCount(), 3u) << "buffs spawn again on the new board";
}

TEST(Buffs, NoFreeBlockNoSpawn) {
  BuffArena arena(WithBuffs(1));
  // With every block disabled the loop finds no place, and its passes over three seconds spawn
  // nothing.
  for (game::Block* block : arena.Blocks()) block->SetStateBlock(game::Block::StateBlock::Disable, nullptr);
  arena.Run(3);
  EXPECT_EQ(arena.buffManager->LiveCount(), 0u);
}

/// Pooled objects hear when they are handed out and taken back.
struct Pooled : eng::Component, game::IPool {
  void OnSpawn() override { ++spawns; }
  void OnDespawn() override { ++despawns; }
  int spawns = 0, despawns = 0;
};

// The pool sorts objects by the template's name, not by the template itself, so two templates
// called "Star" share one list. The object given back last is b, so the second template gets b.
TEST(Pool, ReusesObjectsByTemplateNameLastInFirstOut) {
  Arena arena;
  eng::Template first("Star", [](eng::SceneObject& root) { root.AddComponent<Pooled>(); });
  eng::Template twin("Star", [](eng::SceneObject& root) { root.AddComponent<Pooled>(); });
  auto& a = game::PoolManager::GetPool(first, Vec3(1, 2, 3));
  auto& b = game::PoolManager::GetPool(first, Vec3(0));
  EXPECT_EQ(a.name(), "Star");
  EXPECT_EQ(a.transform().position(), Vec3(1, 2, 3));
  game::PoolManager::SetPool(a);
  game::PoolManager::SetPool(b);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(a.GetComponent<Pooled>()->despawns, 1);
  auto& again = game::PoolManager::GetPool(twin, Vec3(4, 5, 6), eng::Quat(1, 0, 0, 0));
  EXPECT_EQ(&again, &b) << "the same name shares a list, last in first out";
  EXPECT_TRUE(again.activeSelf());
  EXPECT_EQ(again.transform().position(), Vec3(4, 5, 6));
  // One call for the first hand-out and one for the reuse.
  EXPECT_EQ(again.GetComponent<Pooled>()->spawns, 2);
  // An object the pool never handed out has no list to go back to, so returning it throws.
  eng::SceneObject& stranger = arena.engine.CreateObject("Stranger");
  EXPECT_THROW(game::PoolManager::SetPool(stranger), std::out_of_range);
}

// A reused object is turned before it is moved: to the rotation given, or else to its template's.
TEST(Pool, AnObjectHandedOutAgainTakesTheRotationGivenOrItsTemplates) {
  const eng::Quat own = eng::Euler(0, 30, 0);
  const eng::Quat tipped = eng::Euler(90, 0, 0);
  const eng::Quat turned = eng::Euler(0, 0, 45);
  struct Case {
    const char* name;
    std::optional<eng::Quat> first, again;
    eng::Quat expected;
  };
  // The first case matters most: an object last used tipped, and asked for without a rotation,
  // must return to its template's 30 degrees and not stay tipped.
  const Case cases[] = {
      {"tipped, then none", tipped, std::nullopt, own},
      {"none, then turned", std::nullopt, turned, turned},
      {"tipped, then turned", tipped, turned, turned},
  };
  for (const Case& c : cases) {
    Arena arena;
    eng::Template tilted("Tilted", [&](eng::SceneObject& root) { root.transform().SetRotation(own); });
    auto& made = game::PoolManager::GetPool(tilted, Vec3(0), c.first);
    game::PoolManager::SetPool(made);
    auto& again = game::PoolManager::GetPool(tilted, Vec3(1, 2, 3), c.again);
    ASSERT_EQ(&again, &made) << c.name;
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // above 0.9999 allows a difference of under two degrees.
    EXPECT_GT(std::abs(glm::dot(again.transform().rotation(), c.expected)), 0.9999f) << c.name;
    EXPECT_EQ(again.transform().position(), Vec3(1, 2, 3)) << c.name;
  }
}

}  // namespace
