#include "showcase/showcase_scene.h"

#include <algorithm>
#include <cmath>

#include "core/ui/quib_tab_bar_navigation.h"
#include "engine/engine.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "packages/daily_rewards/quib_daily_rewards.h"
#include "packages/device_tools/transforms/quib_move_by_orbit.h"
#include "packages/device_tools/transforms/quib_transform_rotate.h"
#include "showcase/follow_setting.h"
#include "showcase/grid.h"
#include "showcase/kit.h"
#include "showcase/pages.h"
#include "showcase/resources.h"
#include "showcase/showcase_tab.h"

namespace showcase {
namespace {

using namespace kit::colors;

eng::SceneObject& Solid(const char* name, std::shared_ptr<eng::Mesh> mesh, eng::Color color, eng::Vec3 at,
                        eng::Transform* parent = nullptr) {
  auto& object = eng::engine().CreateObject(name, parent);
  object.transform().SetLocalPosition(at);
  object.AddComponent<eng::MeshRenderer>(std::move(mesh), std::make_shared<eng::Material>(color));
  return object;
}

/// Applies a user setting to a component by enabling or disabling it.
void EnableBySetting(eng::Component& target, const char* id) {
  auto& follow = target.object().AddComponent<FollowSetting>();
  follow.id = id;
  eng::Ref<eng::Component> held(&target);
  follow.apply = [held](bool on) {
    if (held) held->SetEnabled(on);
  };
}

/// A grass island on a sand plinth, a toy turning on it and a small moon circling the toy.
Stage BuildStage() {
  auto& engine = eng::engine();
  auto& eye = engine.CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 3.8f, -9.5f});
  eye.transform().LookAt({0, -0.45f, 0});
  auto& camera = eye.AddComponent<eng::Camera>();
  camera.fieldOfView = 40;
  camera.clearColor = kSeaLight;
  Stage stage;
  stage.camera = eye.AddComponent<pkg::QuibCameraSettings>();

  auto& sun = engine.CreateObject("Sun");
  sun.transform().SetRotation(eng::LookRotation(eng::Vec3(0.5f, -1.0f, 0.4f)));
  sun.AddComponent<eng::DirectionalLight>().shadowStrength = 0.6f;

  Solid("Plinth", eng::MeshBuilder::Box({3.4f, 0.6f, 3.4f}), kSand, {0, -1.3f, 0});
  Solid("Grass", eng::MeshBuilder::Box({3.0f, 0.3f, 3.0f}), kGrass, {0, -0.88f, 0});

  auto& toy = engine.CreateObject("Toy");
  Solid("Body", eng::MeshBuilder::Box({1.1f, 1.1f, 1.1f}), kPlayer, {0, -0.18f, 0}, &toy.transform());
  auto& top = Solid("Top", eng::MeshBuilder::Box({0.66f, 0.66f, 0.66f}), kRival, {0, 0.7f, 0}, &toy.transform());
  top.transform().SetLocalEulerAngles({0, 45, 0});
  auto& spin = toy.AddComponent<pkg::QuibTransformRotate>();
  spin.eulerAnglesSpeed = {0, 45, 0};
  EnableBySetting(spin, settings::kSpin);
  stage.toy = toy.AddComponent<pkg::QuibActiveOnOff>();

  auto& moon = Solid("Moon", eng::MeshBuilder::Box({0.36f, 0.36f, 0.36f}), kGold, {1.8f, 0.5f, 0});
  auto& orbit = moon.AddComponent<pkg::QuibMoveByOrbit>();
  orbit.target = toy;
  orbit.speedMod = 60;
  EnableBySetting(orbit, settings::kOrbit);

  if (auto* renderer = engine.Find<eng::Renderer>()) {
    auto& fog = renderer->environment.fog;
    fog.mode = eng::FogMode::Linear;
    fog.color = kSeaLight;
    fog.start = 6;
    fog.end = 14;
  }
  return stage;
}

/// The sea behind the pages clears as the graphics page comes in, to show the stage.
class Backdrop : public eng::Component {
 public:
  static constexpr std::size_t kStagePage = 3;

  void OnLateFrame() override {
    if (!sea || !navigation || !navigation->content || navigation->contentsPage.size() <= kStagePage) return;
    const float width = std::max(navigation->mainCanvas.x, 1.0f);
    const float away = std::abs(navigation->content->anchoredPosition.x - navigation->contentsPage[kStagePage].x);
    sea->alpha = std::clamp(away / width, 0.0f, 1.0f);
  }

  eng::Ref<eng::ui::CanvasGroup> sea;
  eng::Ref<core::QuibTabBarNavigation> navigation;
};

std::shared_ptr<eng::Template> Tab() {
  return std::make_shared<eng::Template>("Tab", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    root.AddComponent<eng::ui::Image>().color = {0, 0, 0, 0};  // the whole tab takes the press
    auto& tab = root.AddComponent<core::QuibTabUI>();
    auto& look = root.AddComponent<ShowcaseTab>();
    auto& bubble = kit::Panel(root.transform(), "Bubble", {0.5f, 1}, {0, -8}, {60, 60}, kWhite, 30);
    tab.iconsTab = bubble;
    look.glyph = kit::Glyph(bubble.transform(), "Glyph", {0.5f, 0.5f}, {0, 0}, 42, "", kInk);
    tab.nameTab = kit::Text(root.transform(), "Name", {0.5f, 0}, {0, 6}, {100, 28}, "", 18, kWhite, 2.5f);
    auto* held = &tab;
    root.AddComponent<eng::ui::Button>().clicked.Subscribe(root, [held] { held->Click(); });
  });
}

void BuildPages(const Stage& stage) {
  auto& canvas = eng::ui::CreateElement("ShowcaseCanvas");
  canvas.AddComponent<eng::ui::Canvas>();
  kit::Sea(canvas.transform(), 400);  // past the edges, for any window shape
  auto& backdrop = canvas.AddComponent<Backdrop>();
  backdrop.sea = canvas.transform().GetChild(0).object().AddComponent<eng::ui::CanvasGroup>();
  auto& strip = kit::Element("Pages", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {540, 960});
  auto& bar = kit::Panel(canvas.transform(), "TabBar", {0.5f, 0}, {0, -30}, {2000, 148}, kInk, 0);
  bar.raycastTarget = true;  // a press between the tabs is not a press on the page below
  auto& tabs = kit::Element("Tabs", bar.transform(), {0.5f, 1}, {0, -8}, {540, 110});
  auto& tabGrid = tabs.AddComponent<Grid>();
  tabGrid.columns = 5;
  tabGrid.cell = {104, 104};
  tabGrid.centred = true;
  auto& rail = kit::Element("Rail", bar.transform(), {0.5f, 1}, {0, -8}, {540, 110});
  auto& marker = kit::Panel(rail.transform(), "Marker", {0.5f, 1}, {0, -104}, {64, 7}, kGold, 3.5f);
  // The marker glides to its tab's left edge; this pivot centres it under the 104 wide tab.
  marker.GetComponent<eng::ui::RectTransform>()->pivot = {-20.0f / 64, 1};

  auto& navigation = canvas.AddComponent<core::QuibTabBarNavigation>();
  navigation.page = {{{}, SettingsPage(), "Settings"},
                     {{}, RewardsPage(), "Rewards"},
                     {{}, InventoryPage(), "Inventory"},
                     {{}, GraphicsPage(stage), "Graphics"},
                     {{}, ReviewPage(), "Review"}};
  navigation.currentIdPage = 0;
  // Each fixed step the strip covers a tenth of the way to its target (speedScroll 10), so at
  // this sensitivity it keeps up with the finger.
  navigation.sensScroll = 9.6f;
  navigation.content = strip.GetComponent<eng::ui::RectTransform>();
  navigation.contentTabBar = tabs.GetComponent<eng::ui::RectTransform>();
  navigation.slider = marker.GetComponent<eng::ui::RectTransform>();
  navigation.tagCast = "NoSwipe";
  navigation.pagePrefab = std::make_shared<eng::Template>(
      "Page", [](eng::SceneObject& root) { root.AddComponent<eng::ui::RectTransform>(); });
  navigation.tabPrefab = Tab();
  backdrop.navigation = navigation;
}

}  // namespace

void BuildShowcaseScene(eng::Scene&) {
  // The scene holds the reward service, so the day cards find it as soon as they start.
  eng::engine().CreateObject("QuibDailyRewards").AddComponent<pkg::QuibDailyRewards>();
  BuildPages(BuildStage());
}

}  // namespace showcase
