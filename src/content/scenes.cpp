#include "content/scenes.h"

#include "content/content.h"
#include "core/settings/quib_game_settings_so.h"
#include "core/splash/quib_packet_loader.h"
#include "core/splash/quib_splash_screen.h"
#include "engine/render/camera.h"
#include "core/startup/quib_loader.h"
#include "engine/engine.h"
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

void BuildSplash(eng::Scene&) {
  auto& engine = eng::engine();
  auto& splash = engine.CreateObject("SplashScreen");
  splash.AddComponent<core::QuibSplashScreen>();
  splash.AddComponent<core::QuibSplashScreenController>();
}

void BuildLoaderScene(eng::Scene&) { eng::engine().CreateObject("LoaderBetweenScenes"); }

void BuildGame(eng::Scene&) { eng::engine().CreateObject("GameScene"); }

}  // namespace

void RegisterScenes(eng::Scenes& scenes) {
  scenes.Register({kBootScene, "", &BuildBoot});
  scenes.Register({std::string(core::QuibGameSettingsSo::SplashScreenSceneName), "", &BuildSplash});
  scenes.Register({std::string(game::GameLoader::LoadingBetweenLevelsScene), "", &BuildLoaderScene});
  scenes.Register({kGameScene, "", &BuildGame});
}

}  // namespace content
