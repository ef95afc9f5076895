/*
 * Sets up the arena scene from the outside in: camera, light and sea, then the data object, then
 * the objects that run the match on that data. The later steps take addresses and templates out of
 * the data, so it has to be created first, and the loader comes at the very end.
 */
#include "content/game/game_scene.h"

#include "content/game/arena_data.h"
#include "content/scenery/match_lighting.h"
#include "content/scenery/sea.h"
#include "content/sounds/game_sounds.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "game/buffs/buff_manager.h"
#include "game/match/level_controller.h"
#include "game/match/tn_game_loader.h"

namespace content {
namespace {

/// Made inactive, so that its handlers run once its references are set.
eng::SceneObject& Holder(const char* name) {
  auto& object = eng::engine().CreateObject(name);
  object.SetActive(false);
  return object;
}

}  // namespace

void BuildGameScene(eng::Scene&) {
  auto& engine = eng::engine();
  BuildMatchCamera(engine.CreateObject("Main Camera"));
  BuildSun(engine.CreateObject("Sun"));
  // The renderer is looked up and may be absent; the scene is then built without the match
  // environment.
  if (auto* renderer = engine.Find<eng::Renderer>()) ApplyMatchEnvironment(renderer->environment);
  BuildSea(engine.CreateObject("Sea"));

  auto& data = engine.CreateObject("GameData").AddComponent<ArenaData>(ArenaValues::Load(engine.config().assetsDir));
  // Before the buffs and sides are handed out, so that they carry their sounds.
  data.object().AddComponent<GameSounds>(data);
  // The event and the window it updates belong to the same data object, so the captured reference
  // lasts as long as the event does.
  data.playerData.handleUpdateCountResources.Subscribe([&data](int gold) { data.ui.ShowCountGold(gold); });

  auto& flow = Holder("LevelController");
  auto& controller = flow.AddComponent<game::LevelController>();
  controller._playerManager = &data.players;
  controller._levelManager = &data.levels;
  controller._uiManager = &data.ui;
  controller._gameUI = &data.ui;
  // Activated only now, with all four references in place, because its handlers may use them at
  // once.
  flow.SetActive(true);

  auto& buffs = Holder("Buffs");
  auto& manager = buffs.AddComponent<game::BuffManager>();
  manager._timeSpawnBuff = data.values.buffSeconds;
  // The list is taken over after the sounds were added above; taken earlier, it could miss what
  // they change.
  manager._randomBuff = data.buffTemplates;
  manager._gameManager = &data.gameManager;
  manager._levelManager = &data.levels;
  buffs.SetActive(true);

  // The loader starts the match, so it is created once the level controller and the buffs are
  // active.
  engine.CreateObject("GameLoader").AddComponent<game::TNGameLoader>().gameManager = &data.gameManager;
}

}  // namespace content
