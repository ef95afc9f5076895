/*
 * Tests the building of a level: its grid of blocks, the choice of level template, the choice of
 * grid preset, and the limit on haptic pulses. Starting a match builds a level from a template and
 * fills it with blocks from a preset. The template follows from the saved level number, while the
 * presets take turns in cycles. Where the choice is random, the tests check a range or a pair, not
 * an exact result.
 */
#include "arena_fixture.h"
#include "engine/render/mesh_renderer.h"

namespace {

using arena::Arena;
using arena::ArenaOptions;
using eng::Vec3;
using game::TNGameState;
using Cell = game::PresetGenerator::TypeCell;

TEST(LevelGrid, BuildsRowByRowFromAFreshFreeGrid) {
  Arena arena;
  // Stored cells are ignored: every build starts from an all-free grid.
  arena.preset._gridTile = {{Cell::Disable, Cell::Player}, {Cell::Ai, Cell::Free}};
  arena.StartMatch();
  auto blocks = arena.Blocks();
  ASSERT_EQ(blocks.size(), 20u);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      game::Block& block = arena.BlockAt(row, column);
      // Columns step along x and rows along z, one unit each. Row 3, column 4 therefore lies at
      // (2, -0.5, -6.5).
      EXPECT_EQ(block.transform().position(), Vec3(-2.0f + column, -0.5f, -9.5f + row));
      EXPECT_EQ(block.CurrentState(), game::Block::StateBlock::Free);
      EXPECT_EQ(block.CurrentType(), game::Block::TypeBlock::Boing) << "the look the game loads with";
      EXPECT_FALSE(block._rendererBlock->enabled());
      EXPECT_TRUE(block._grass->activeSelf());
      EXPECT_EQ(block.LevelGenerator(), arena.Level().LevelGenerator());
    }
  }
  // A new board has no owners, so both shares start at zero while the total already shows 4 x 5
  // blocks.
  EXPECT_EQ(arena.players.PercentPlayer(), 0);
  EXPECT_EQ(arena.players.PercentAI(), 0);
  EXPECT_EQ(arena.ui.countPlayer, 0);
  EXPECT_EQ(arena.ui.countAi, 0);
  EXPECT_EQ(arena.ui.countTotal, 20);
  EXPECT_TRUE(arena.Level()._objectProps->activeSelf());
  EXPECT_FALSE(arena.Level()._particleSystem->activeSelf());
  // The sides stand at their spawn points.
  EXPECT_NEAR(arena.PlayerWeapon().transform().position().z, -25, 1e-4f);
  EXPECT_NEAR(arena.AiWeapon().transform().position().z, 9.5f, 1e-4f);
}

/// Level templates told apart by a child named after their place in the list.
std::vector<std::shared_ptr<eng::Template>> NumberedLevels(Arena& arena, int count) {
  std::vector<std::shared_ptr<eng::Template>> templates;
  for (int i = 0; i < count; ++i) {
    // The builder runs when a level is made, so it takes the number by value. The arena is held by
    // reference and must outlive the templates.
    templates.push_back(std::make_shared<eng::Template>("Level", [&arena, i](eng::SceneObject& root) {
      arena.levelTemplate->Build(root);
      eng::engine().CreateObject("T" + std::to_string(i), &root.transform());
    }));
  }
  return templates;
}

// Tries the five markers the test below creates. A level without one gives -1, which falls under
// every lower bound there.
int TemplateOf(game::TNLevel& level) {
  for (int i = 0; i < 5; ++i) {
    if (level.transform().Find("T" + std::to_string(i))) return i;
  }
  return -1;
}

// Number 2 is in the list and picks template 2 each time. Numbers 7, -3 and the largest int are
// outside it, so a template from 0 to 3 is drawn; the last one, 4, never is.
TEST(LevelGrid, TheIndexPicksTheTemplateAndAnIndexPastTheListDrawsAmongAllButTheLast) {
  struct Case {
    int saved, low, high;
  };
  for (auto [saved, low, high] : {Case{2, 2, 2}, Case{7, 0, 3}, Case{-3, 0, 3}, Case{2147483647, 0, 3}}) {
    Arena arena;
    arena.levels._levels = NumberedLevels(arena, 5);
    arena.engine.Get<eng::SaveData>().SetInt("TN_LevelGame", saved);
    // The set is ordered, so its first and last entries are the lowest and highest template drawn.
    std::set<int> drawn;
    for (int i = 0; i < 12; ++i) {
      arena.levels.Init();
      arena.levels.LoanNextLevel();
      drawn.insert(TemplateOf(arena.Level()));
      // The name carries the saved number, not the template's, and twelve builds leave that number
      // unchanged.
      EXPECT_EQ(arena.Level().object().name(), "Level_" + std::to_string(saved));
      EXPECT_EQ(arena.Level().CurrentState(), game::TNLevel::LevelState::Disable);
    }
    EXPECT_GE(*drawn.begin(), low) << saved;
    EXPECT_LE(*drawn.rbegin(), high) << saved;
  }
}

TEST(LevelGrid, EveryPresetIsUsedOncePerCycle) {
  Arena arena;
  game::PresetGenerator other;
  other._settings = &arena.blockLook;
  // A 3 x 3 grid gives 9 blocks against 20 from the default preset, so the block count tells which
  // of the two was used.
  other._sizeGridDefautl = other._sizeGridGrass = {3, 3};
  other._startPosition = other._startPositionGrass = Vec3(-1, -0.5f, -9);
  arena.levels._presetGenerators = {&arena.preset, &other};
  arena.Boot();
  std::vector<std::size_t> sizes;
  for (int match = 0; match < 4; ++match) {
    arena.gameManager.StartGame();
    sizes.push_back(arena.Blocks().size());
    arena.gameManager.SetGameState(TNGameState::Game);  // entering again builds nothing
    EXPECT_EQ(arena.Blocks().size(), sizes.back());
    arena.gameManager.SetGameState(TNGameState::LevelComplete);
    arena.gameManager.OpenLobby();
    arena.Run(0.1);
  }
  // Only matches within one cycle are compared. The second and third matches belong to different
  // cycles and may use the same preset.
  EXPECT_NE(sizes[0], sizes[1]) << "the first cycle uses both";
  EXPECT_NE(sizes[2], sizes[3]) << "and so does the second";
}

// Of twenty requests at the same moment one is played. A request 0.2 seconds later is still
// dropped, whatever its preset, and one at 0.3 is played. The dropped request did not restart the
// wait, or the last one would have come too soon.
TEST(LevelGrid, HapticPulsesAreThrottled) {
  Arena arena;
  arena.StartMatch();
  game::TNLevelGenerator& generator = *arena.Level().LevelGenerator();
  for (int i = 0; i < 20; ++i) generator.PlayHaptic(eng::HapticPreset::LightImpact);
  EXPECT_EQ(arena.haptics->playedCount(), 1);
  arena.Run(0.2);
  generator.PlayHaptic(eng::HapticPreset::SoftImpact);
  EXPECT_EQ(arena.haptics->playedCount(), 1);
  arena.Run(0.1);
  generator.PlayHaptic(eng::HapticPreset::SoftImpact);
  EXPECT_EQ(arena.haptics->playedCount(), 2);
}

}  // namespace
