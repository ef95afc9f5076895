/*
 * Ties scene names to the functions that fill them. Registration hands over only function
 * pointers, so no builder runs in this code; the two builders here ignore their scene argument and
 * create objects through the global engine.
 */
#include "content/scenes.h"

#include "content/content.h"
#include "content/game/game_scene.h"
#include "content/splash_scene.h"
#include "core/settings/quib_game_settings_so.h"
#include "core/splash/quib_packet_loader.h"
#include "core/startup/quib_loader.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "game/game_loader.h"

namespace content {
namespace {

void BuildBoot(eng::Scene&) {
  auto& engine = eng::engine();
  auto& camera = engine.CreateObject("Main Camera").AddComponent<eng::Camera>();
  auto& loader = engine.CreateObject("QuibLoader").AddComponent<core::QuibLoader>();
  // Both fields are assigned after AddComponent returns, so nothing that runs inside that call can
  // rely on them.
  loader.coreCamera = camera;
  loader.packetLoader = engine.resources().Load<core::QuibPacketLoader>("QuibPacketLoader");
}

void BuildLoaderScene(eng::Scene&) { eng::engine().CreateObject("LoaderBetweenScenes"); }

}  // namespace

void RegisterScenes(eng::Scenes& scenes) {
  // The explicit std::string copies turn the core and game constants into the name type the entry
  // takes.
  scenes.Register({kBootScene, "", &BuildBoot});
  scenes.Register({std::string(core::QuibGameSettingsSo::SplashScreenSceneName), "", &BuildSplashScene});
  scenes.Register({std::string(game::GameLoader::LoadingBetweenLevelsScene), "", &BuildLoaderScene});
  scenes.Register({kGameScene, "", &BuildGameScene});
}

}  // namespace content
