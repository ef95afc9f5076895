#pragma once

#include <memory>
#include <vector>

#include "content/game/arena_values.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "game/board/tn_player_manager.h"
#include "game/level/preset_generator.h"
#include "game/level/tn_level_manager.h"
#include "game/level/type_block_settings.h"
#include "game/levels_board.h"
#include "game/match/match_services.h"
#include "game/match/tn_game_manager.h"
#include "game/ui/player_names.h"
#include "game/ui/tn_ability.h"
#include "game/ui/tn_game_ui_manager.h"
#include "game/weapon/tn_weapon_settings.h"
#include "game/weapon/type_player_settings.h"

namespace content {

/// The match's level events go to the analytics builders, its interstitial request to the ad
/// scheduler.
struct FrameworkMatchServices : game::MatchServices {
  void LevelStart(int level, int attemptNum) override;
  void LevelComplete(int level, int attemptNum, int score) override;
  void LevelFail(int level, int attemptNum, int score) override;
  void ShowInterstitialAdsAfterEndLevel() override;
};

/// The game scene's data assets and object templates, wired to one another as an editor would
/// hold them. It lives on an object of the game scene, so each load of the scene starts afresh.
class ArenaData : public eng::Component {
 public:
  explicit ArenaData(ArenaValues values);

  ArenaValues values;
  game::TypeBlockSettings blockLook;
  game::TypePlayerSettings launcherLook;
  game::Player playerData, rivalData;
  game::TNPlayerController playerSide, rivalSide;
  game::TNPlayerManager players;
  game::TNLevelManager levels;
  std::vector<std::unique_ptr<game::PresetGenerator>> presets;
  game::TNWeaponSettings playerStats, rivalStats;
  game::LevelsBoard ladder;
  game::PlayerNames names;
  game::TNGameManager gameManager;
  game::TNGameUiManager ui;
  FrameworkMatchServices services;
  /// What the shop sells; their effects are bound where the shop is built.
  game::TNAbility fastReload, splitBall, slowRival;

  std::shared_ptr<eng::Template> playerBall, rivalBall, playerSplash, rivalSplash;
  std::shared_ptr<eng::Template> blockTemplate, playerTemplate, rivalTemplate;
  std::vector<std::shared_ptr<eng::Template>> buffTemplates;
  /// A running ability's countdown on the game window.
  std::shared_ptr<eng::Template> countdownTemplate;

 private:
  void WireAssets();
};

}  // namespace content
