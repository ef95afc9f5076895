#include "content/scenes.h"

#include "content/content.h"
#include "content/palette.h"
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
  loader.coreCamera = camera;
  loader.packetLoader = engine.resources().Load<core::QuibPacketLoader>("QuibPacketLoader");
}

void BuildLoaderScene(eng::Scene&) { eng::engine().CreateObject("LoaderBetweenScenes"); }

/// Stands in for the arena until the game's own scene exists: a camera over the open sea.
void BuildGame(eng::Scene&) {
  auto& camera = eng::engine().CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<eng::Camera>().clearColor = palette::kSeaLight;
}

}  // namespace

void RegisterScenes(eng::Scenes& scenes) {
  scenes.Register({kBootScene, "", &BuildBoot});
  scenes.Register({std::string(core::QuibGameSettingsSo::SplashScreenSceneName), "", &BuildSplashScene});
  scenes.Register({std::string(game::GameLoader::LoadingBetweenLevelsScene), "", &BuildLoaderScene});
  scenes.Register({kGameScene, "", &BuildGame});
}

}  // namespace content
