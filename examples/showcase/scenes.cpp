/*
 * Registers the resources and the boot, splash and showcase scenes, each with a builder that
 * creates its objects in code. The boot scene holds only a camera and the loader, and the splash
 * scene wires the framework's components to the widgets they drive. The showcase scene is added on
 * top of what is loaded and then made active.
 */
#include "showcase/scenes.h"

#include "core/scenes/quib_scene_manager.h"
#include "core/settings/quib_game_settings_so.h"
#include "core/splash/quib_splash_screen.h"
#include "core/startup/quib_loader.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "showcase/kit.h"
#include "showcase/resources.h"
#include "showcase/showcase_scene.h"

namespace showcase {
namespace {

void BuildBoot(eng::Scene&) {
  auto& engine = eng::engine();
  auto& camera = engine.CreateObject("Main Camera").AddComponent<eng::Camera>();
  engine.CreateObject("QuibLoader").AddComponent<core::QuibLoader>().coreCamera = camera;
}

/// The sea, the progress line and the title, as the framework's splash components expect.
void BuildSplash(eng::Scene&) {
  auto& canvas = eng::ui::CreateElement("SplashCanvas");
  canvas.AddComponent<eng::ui::Canvas>();
  // Must stay the canvas's first child, because the background lookup below takes child 0.
  kit::Sea(canvas.transform(), 400);  // past the edges, for any window shape
  auto& progress =
      kit::Text(canvas.transform(), "Progress", {0.5f, 0}, {0, 150}, {480, 50}, "", 30, kit::colors::kWhite, 4);
  canvas.AddComponent<core::QuibSplashScreen>().textLoaded = progress;
  auto& controller = canvas.AddComponent<core::QuibSplashScreenController>();
  // Relies on Install having registered the title under this name.
  controller.prefabWindowLoaded = eng::engine().resources().Load<eng::Template>(kSplashTitle);
  auto& background = canvas.AddComponent<core::QuibStartSplashController>();
  // Child 0 is the sea, and the image fetched is its flat water colour, not the swells below it.
  background.backgroud = canvas.transform().GetChild(0).object().GetComponent<eng::ui::Image>();
}

}  // namespace

void Install(eng::Engine& engine) {
  // Resources go in before the scenes, so that they are there for any builder that loads them.
  RegisterResources(engine.resources(), engine.config().assetsDir);
  auto& scenes = engine.scenes();
  scenes.Register({kBootScene, "", &BuildBoot});
  scenes.Register({std::string(core::QuibGameSettingsSo::SplashScreenSceneName), "", &BuildSplash});
  scenes.Register({kShowcaseScene, "", &BuildShowcaseScene});
}

void OpenShowcaseScene(const std::function<void()>& started) {
  // The callback is copied into the lambda, since the caller's reference may be gone when loading
  // ends. The scene becomes active before `started` runs, so objects made there find it active; an
  // empty callback is skipped.
  core::QuibSceneManager::LoadAdditively(kShowcaseScene, [started](eng::Scene& scene) {
    eng::engine().scenes().SetActive(scene);
    if (started) started();
  });
}

}  // namespace showcase
