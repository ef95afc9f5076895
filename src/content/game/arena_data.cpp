/*
 * Fills the arena's data and links its parts. The constructor takes the chosen values, has the
 * templates made, then connects sides, managers, stats, levels and the canvas. Nearly all these
 * links are plain addresses of members of the same object, so the object has to stay in place for
 * as long as anything wired to it is in use.
 */
#include "content/game/arena_data.h"

#include "content/game/arena_templates.h"
#include "content/models/board/block_model.h"
#include "content/models/icons/icon_textures.h"
#include "content/models/materials.h"
#include "content/scenery/board_frame.h"

namespace content {
namespace {

/// A layout preset: `columns` x `rows` cells `step` apart, centred on the board's centre, with
/// the blocks' tops at y = 0.
std::unique_ptr<game::PresetGenerator> MakePreset(game::TypeBlockSettings& look, int columns, int rows, float step) {
  auto preset = std::make_unique<game::PresetGenerator>();
  preset->_settings = &look;
  // Grid sizes are stored rows first: 18 columns by 28 rows become {28, 18}.
  preset->_sizeGridDefautl = preset->_sizeGridGrass = {rows, columns};
  preset->_sizeCellDefault = preset->_sizeCellGrass = eng::Vec3(step, 1, step);
  preset->_offsetDefault = preset->_offsetGrass = eng::Vec3(step, 0, step);
  const BoardLayout board;
  const float half = step * 0.5f;
  // First and last cell lie (count - 1) steps apart, and half of that is taken off the centre.
  // With 18 columns at step 1 the start is 8.5 below the centre's x; with 28 rows it is 13.5 below
  // its z.
  preset->_startPosition = preset->_startPositionGrass = eng::Vec3(
      board.center.x - half * static_cast<float>(columns - 1), 0, board.center.z - half * static_cast<float>(rows - 1));
  return preset;
}

}  // namespace

ArenaData::ArenaData(ArenaValues chosen) : values(std::move(chosen)) {
  // The templates go first because the wiring hands the two side templates to the player manager,
  // which would otherwise receive empty pointers.
  MakeTemplates(*this);
  WireAssets();
}

void ArenaData::WireAssets() {
  // The grass look is the one the board shows.
  blockLook._currentType = game::Block::TypeBlock::Boing;
  launcherLook._currentType = game::Weapon::TypeWeapon::Human;

  const auto& materials = GetBlockMaterials();
  playerData.name = "PlayerData";
  playerData.playerName = "Player";
  playerData.loadCountGold = true;
  playerData.playerColorBlock = materials.player;
  playerData.playerColorHero = materials::Ball(Side::Player);
  rivalData.name = "BotData";
  rivalData.playerName = "Bot";
  rivalData.playerColorBlock = materials.rival;
  rivalData.playerColorHero = materials::Ball(Side::Rival);
  playerSide.currentPlayer = &playerData;
  playerSide._isLocalPlayer = true;
  playerSide._levelsBoard = &ladder;
  playerSide._speedGiveResources = values.payoutSeconds;
  rivalSide.currentPlayer = &rivalData;
  rivalSide._speedGiveResources = values.payoutSeconds;

  players.name = "TNPlayerManager";
  players._playerControllers = {&playerSide, &rivalSide};
  players.prefabPlayer = playerTemplate;
  players.prefabAI = rivalTemplate;
  players.uiManager = &ui;

  // The grids differ in cell size but cover nearly the same ground: 18 x 28, 18 x 27.6 and 18.05 x
  // 27.55 units.
  presets.push_back(MakePreset(blockLook, 18, 28, 1.0f));
  presets.push_back(MakePreset(blockLook, 15, 23, 1.2f));
  presets.push_back(MakePreset(blockLook, 19, 29, 0.95f));
  // `presets` keeps ownership and the level manager gets bare pointers, so the presets must live
  // as long as it uses them.
  for (auto& preset : presets) levels._presetGenerators.push_back(preset.get());
  for (int theme = 0; theme < kLevelThemeCount; ++theme) {
    levels._levels.push_back(MakeLevelTemplate(*this, static_cast<LevelTheme>(theme)));
  }
  levels.playerManager = &players;

  // The side templates refer to these two stats objects by address, so launchers work with the
  // values set here.
  playerStats.SpeedReload = values.playerReload;
  rivalStats.SpeedReload = values.rivalReload;
  rivalStats.BalloonSpeed = values.rivalMarkerSpeed;
  for (const auto& [rank, threshold] : values.ranks) {
    game::LevelsBoard::Level level;
    // The ladder's size before the push is this rank's index, so the first rank takes shield 0,
    // the second shield 1.
    level._iconLead.texture = ShieldTexture(static_cast<int>(ladder._levels.size()));
    level._nameLead = rank;
    level._countExperienceLead = threshold;
    ladder._levels.push_back(std::move(level));
  }

  names.namesPlayer = values.rivalNames;

  gameManager.levelManager = &levels;
  gameManager.uiManager = &ui;
  gameManager.playerManager = &players;
  gameManager.levelsBoard = &ladder;
  gameManager._blockSettings = &blockLook;
  gameManager._playerSettings = &launcherLook;
  gameManager.matchServices = &services;

  ui.playerNames = &names;
  ui.gameManager = &gameManager;
  ui.levelBoard = &ladder;
  ui._gameUi = MakeGameCanvas(*this);
}

}  // namespace content
