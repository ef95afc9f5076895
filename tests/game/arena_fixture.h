#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/resources/material.h"
#include "engine/storage/save_data.h"
#include "game/ai/tn_ai_controller.h"
#include "game/aim/joystick_virtual.h"
#include "game/aim/tn_aim_controller.h"
#include "game/aim/tn_weapon_controller.h"
#include "game/board/block.h"
#include "game/board/player.h"
#include "game/board/tn_player_controller.h"
#include "game/board/tn_player_manager.h"
#include "game/buffs/buff_bomb.h"
#include "game/buffs/buff_manager.h"
#include "game/buffs/buff_multiplier.h"
#include "game/buffs/buff_spring.h"
#include "game/buffs/pool_manager.h"
#include "game/level/preset_generator.h"
#include "game/level/tn_level.h"
#include "game/level/tn_level_generator.h"
#include "game/level/tn_level_manager.h"
#include "game/level/type_block_settings.h"
#include "game/levels_board.h"
#include "game/match/level_controller.h"
#include "game/match/match_services.h"
#include "game/match/tn_game_loader.h"
#include "game/match/tn_game_manager.h"
#include "game/quib_timer.h"
#include "game/ui/tn_ui_manager.h"
#include "game/weapon/bullet.h"
#include "game/weapon/tn_weapon_settings.h"
#include "game/weapon/type_player_settings.h"
#include "game/weapon/weapon.h"
#include "support/temp_folder.h"

namespace arena {

using eng::Vec2;
using eng::Vec3;
using game::TNGameState;

/// The interface as the match sees it: a real 120-second clock on the timer, the joystick, and
/// a record of what it was shown.
struct FakeUi : game::TNUiManager {
  game::TNGameManager* gameManager = nullptr;
  eng::Ref<game::JoystickVirtual> joystick;
  game::QuibTimer clock;
  eng::ScopedConnection clockEnd;
  eng::ScopedConnection stateListener;

  int inits = 0;
  std::vector<int> levelWindows;
  double clockStartedAt = -1;
  double matchEndedAt = -1;
  std::vector<bool> joystickSwitches;
  float shownPlayer = -1, shownAi = -1;
  int experience = 0;
  game::StateAddExperience experienceState = game::StateAddExperience::Add;
  int experienceCalls = 0;
  float reload = 0;
  float reloadHigh = 0;
  int countPlayer = -1, countAi = -1, countTotal = -1;
  std::string info = "unset";

  void Init() override;
  void ShowLevelGameWindow(int level) override { levelWindows.push_back(level); }
  void StartLevel(int seconds) override;
  void LevelTimeCompleted() override;
  void SetStateJoystick(bool enabled) override;
  game::JoystickVirtual* GetJoystickVirtual() override { return joystick.Get(); }
  void ShowStatistic(float player, float ai) override {
    shownPlayer = player;
    shownAi = ai;
  }
  void AddExperience(int count, game::StateAddExperience state) override {
    experience = count;
    experienceState = state;
    ++experienceCalls;
  }
  void SetProgressReload(float progress) override {
    reload = progress;
    reloadHigh = std::max(reloadHigh, progress);
  }
  void UpdateCountBlock(int player, int ai, int total) override {
    countPlayer = player;
    countAi = ai;
    countTotal = total;
  }
  void SetTextInfoGame(const std::string& text) override { info = text; }
};

/// What the match told the services.
struct FakeServices : game::MatchServices {
  struct Call {
    std::string kind;
    int level;
    int attempt;
    int score;
  };
  std::vector<Call> calls;
  int interstitials = 0;
  void LevelStart(int level, int attempt) override { calls.push_back({"start", level, attempt, -1}); }
  void LevelComplete(int level, int attempt, int score) override {
    calls.push_back({"complete", level, attempt, score});
  }
  void LevelFail(int level, int attempt, int score) override { calls.push_back({"fail", level, attempt, score}); }
  void ShowInterstitialAdsAfterEndLevel() override { ++interstitials; }
  int Count(const std::string& kind) const;
};

/// Where and when a ball landed: the impact effect records itself as it is made.
struct Landing {
  Vec3 position;
  double time;
};

struct ArenaOptions {
  double fps = 60;
  int rows = 4;
  int columns = 5;
  float step = 1;
  float paintRadius = 2.05f;
  bool tutorialDone = true;
  bool proAi = true;
  bool withBuffManager = false;
  float buffSeconds = 6;
};

/// A whole arena in simulated time with physics: the data assets wired as content wires them,
/// templates for the block, ball, both sides and the level (side placement and launcher heights
/// as content sets them; a board of `rows` x `columns` centred on (0, 0, -8), top face at y = 0),
/// the early-win controller, the joystick, and the loader that starts the state machine.
class Arena {
 public:
  explicit Arena(ArenaOptions options = {});
  ~Arena();
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  static constexpr int kBlockLayer = 1;
  static constexpr int kBallLayer = 2;

  // Runs the loader's first frame: Disable, LoadGame, Lobby.
  void Boot();
  /// Boots if needed, starts a match and runs one frame so the sides start.
  void StartMatch();
  void Run(double seconds) { engine.RunFor(seconds); }
  /// Runs frames until the condition holds or `seconds` pass; false on time-out.
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  game::TNLevel& Level();
  std::vector<game::Block*> Blocks();
  game::Block& BlockAt(int row, int column);
  game::Weapon& PlayerWeapon();
  game::TNWeaponController& Shooting();
  game::TNAimController& Marker();
  game::Weapon& AiWeapon();
  game::TNAiController& Ai();
  int Owned(int side);

  // The pointer, in window pixels.
  void Touch(Vec2 at);
  void Drag(Vec2 at);
  void Release(Vec2 at);

  /// Arms and fires a ball of `side` at a resting marker placed on `target`.
  game::Bullet* FireAt(int side, Vec3 target);
  /// Lays a ball of the player's side at `position`, flying with `velocity`.
  game::Bullet& LaunchBall(Vec3 position, Vec3 velocity, int bounces = 0, bool split = false);

  ArenaOptions options;
  test::TempFolder folder;

  // Data assets, as content makes them.
  game::TypeBlockSettings blockLook;
  game::TypePlayerSettings launcherLook;
  game::Player playerData, aiData;
  game::TNPlayerController playerSide, aiSide;
  game::TNPlayerManager players;
  game::TNLevelManager levels;
  game::PresetGenerator preset;
  game::TNWeaponSettings playerStats, aiStats;
  game::LevelsBoard ladder;
  game::TNGameManager gameManager;
  FakeUi ui;
  FakeServices services;

  std::shared_ptr<eng::Material> freeMaterial = std::make_shared<eng::Material>();
  std::shared_ptr<eng::Material> disabledMaterial = std::make_shared<eng::Material>();

  std::vector<Landing> landings;
  std::vector<TNGameState> states;

  std::shared_ptr<eng::Template> splashTemplate, blockTemplate, ballTemplate, playerTemplate, aiTemplate, levelTemplate;
  /// The buffs content draws from: bomb, bomb, x2, x3, x5, spring.
  std::shared_ptr<eng::Template> bombTemplate, springTemplate, x2Template, x3Template, x5Template;

  eng::Engine engine;
  eng::Input* input = nullptr;
  eng::Haptics* haptics = nullptr;
  eng::Ref<game::LevelController> levelController;
  eng::Ref<game::BuffManager> buffManager;

 private:
  void MakeTemplates();
  void MakeBuffTemplates();
  void WireAssets();
  void MakeScene();
  eng::ScopedConnection stateRecorder_;
  bool booted_ = false;
};

}  // namespace arena
