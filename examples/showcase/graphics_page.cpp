/*
 * Builds the graphics page: readouts of frame rate and hardware at the top, a panel of switches
 * below, and a quality dropdown when there is a renderer. A switch pairs a function that reads the
 * live state with one that flips it. The button keeps no on/off state of its own, so the two
 * functions have to concern the same setting. The camera and the toy come from the stage, while
 * the renderer is looked up again on each read. A stored user setting shows or hides the
 * frame-rate pill through FollowSetting.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/dropdown.h"
#include "packages/device_tools/fps/quib_fps_counter.h"
#include "packages/device_tools/graphics/quib_fog_on_off.h"
#include "packages/device_tools/graphics/quib_fps_rate_controller.h"
#include "packages/device_tools/graphics/quib_quality_dropdown.h"
#include "packages/device_tools/graphics/quib_render_pipeline_settings.h"
#include "packages/device_tools/hardware/quib_hardware_info.h"
#include "showcase/follow_setting.h"
#include "showcase/grid.h"
#include "showcase/kit.h"
#include "showcase/pages.h"
#include "showcase/resources.h"

namespace showcase {
namespace {

using namespace kit::colors;
const eng::Color kOff = eng::Rgb(0x8c96b4);

/// Colours a switch by the state it reads, after every frame.
class SwitchLook : public eng::Component {
 public:
  // Polling, rather than reacting to the press, keeps the colour right when the state is changed
  // from elsewhere. The colour given at creation lasts only until the first late frame.
  void OnLateFrame() override {
    if (body && isOn) body->color = isOn() ? kGrass : kOff;
  }
  eng::Ref<eng::ui::Image> body;
  std::function<bool()> isOn;
};

/// Shows the hardware score of the component on the same page.
class HardwareReadout : public eng::Component {
 public:
  // The scores are read once, at the start, so a later change to them does not reach the labels.
  // They are rounded to whole numbers: 87.6 is shown as 88.
  void OnStart() override {
    if (!hardware || !score || !parts) return;
    score->SetText(fmt::format("Score {:.0f}", hardware->userHardwareScore()));
    parts->SetText(fmt::format("GPU {:.0f} · CPU {:.0f}", hardware->userGPUScore(), hardware->userCPUScore()));
  }
  eng::Ref<pkg::QuibHardwareInfo> hardware;
  eng::Ref<eng::ui::Label> score;
  eng::Ref<eng::ui::Label> parts;
};

// Null when the engine has no renderer, as in a run without a window, so callers test the result
// before using it.
eng::Renderer* Drawing() { return eng::engine().Find<eng::Renderer>(); }

// The position given here is provisional: the Grid on the parent sets position and size after
// every frame, in the order in which the switches were added.
void Switch(eng::Transform& parent, const char* word, std::function<bool()> isOn, std::function<void()> flip) {
  auto& root = kit::Element(word, parent, {0, 1}, {0, 0}, {146, 64});
  auto& body = root.AddComponent<eng::ui::Image>();
  body.cornerRadius = 20;
  body.color = kOff;
  body.shadow = {eng::WithAlpha(kInk, 0.3f), {0, -6}, 0};
  kit::Text(root.transform(), "Word", {0.5f, 0.5f}, {0, 0}, {136, 44}, word, 24, kWhite, 3);
  auto& look = root.AddComponent<SwitchLook>();
  look.body = body;
  look.isOn = std::move(isOn);
  root.AddComponent<eng::ui::Button>().clicked.Subscribe(root, std::move(flip));
}

/// A phone of the middle of the range, against which the device is scored.
pkg::SimpleHardwareInfo ReferencePhone() {
  pkg::SimpleHardwareInfo phone;
  phone.deviceType = eng::DeviceType::Handheld;
  phone.gpuDeviceType = eng::GraphicsApi::OpenGLES3;
  phone.gpuMemory = 2048;
  phone.gpuShaderLevel = 45;
  phone.maxTextureSize = 8192;
  phone.systemMemory = 4096;
  phone.processorCount = 8;
  phone.processorFrequency = 2000;
  phone.supportsComputeShaders = true;
  phone.supportsShadows = true;
  return phone;
}

// With x as the middle of each pill, the first spans -257 to -7 and the second 23 to 257, so the
// pair is centred on the page with a gap of 30.
void Readouts(eng::SceneObject& root) {
  auto& fpsPill =
      kit::Panel(root.transform(), "FrameRate", {0.5f, 1}, {-132, -122}, {250, 124}, eng::WithAlpha(kInk, 0.85f), 24);
  kit::Text(fpsPill.transform(), "Heading", {0.5f, 1}, {0, -10}, {226, 30}, "FRAMES · MS", 20, kGold);
  auto& fpsText = kit::Text(fpsPill.transform(), "Readout", {0.5f, 0}, {0, 8}, {210, 78}, "Measuring…", 16);
  // Left-aligned and without shrinking, the text keeps its edge and its size while the numbers in
  // it change.
  fpsText.align = eng::ui::HAlign::Left;
  fpsText.shrinkToFit = false;
  fpsPill.object().AddComponent<pkg::QuibFPSCounter>().dynamicInfoText = fpsText;
  // The setting is followed from the page's root and not from the pill, because the pill is the
  // object being switched off.
  auto& shown = root.AddComponent<FollowSetting>();
  shown.id = settings::kFrameRate;
  // The handler tests this reference on each call, so a change of the setting is ignored once the
  // pill is gone.
  eng::Ref<eng::SceneObject> counter(&fpsPill.object());
  shown.apply = [counter](bool on) {
    if (counter) counter->SetActive(on);
  };

  auto& hardwarePill =
      kit::Panel(root.transform(), "Hardware", {0.5f, 1}, {140, -122}, {234, 124}, eng::WithAlpha(kInk, 0.85f), 24);
  kit::Text(hardwarePill.transform(), "Heading", {0.5f, 1}, {0, -10}, {210, 30}, "THIS DEVICE", 20, kGold);
  auto& hardware = root.AddComponent<pkg::QuibHardwareInfo>();
  hardware.referenceConfiguration = ReferencePhone();
  auto& readout = root.AddComponent<HardwareReadout>();
  readout.hardware = hardware;
  readout.score = kit::Text(hardwarePill.transform(), "Score", {0.5f, 0.5f}, {0, -4}, {210, 40}, "", 32);
  readout.parts = kit::Text(hardwarePill.transform(), "Parts", {0.5f, 0}, {0, 12}, {210, 28}, "", 20);
}

void QualityChoice(eng::Transform& panel, eng::Renderer& renderer) {
  auto& root = kit::Element("Quality", panel, {0.5f, 0}, {0, 18}, {468, 60});
  root.tag = "NoSwipe";
  auto& body = root.AddComponent<eng::ui::Image>();
  body.color = kMist;
  body.cornerRadius = 20;
  auto& caption = kit::Text(root.transform(), "Caption", {0.5f, 0.5f}, {0, 0}, {440, 44}, "", 26, kInk);
  auto& dropdown = root.AddComponent<eng::ui::Dropdown>();
  // The options follow the order of qualityLevels, so the index the dropdown reports is the level
  // passed to ChangeQuality. Sorting or filtering the options would break that match.
  for (const auto& level : renderer.qualityLevels) dropdown.options.push_back("Quality: " + level.name);
  dropdown.caption = caption;
  auto& quality = root.AddComponent<pkg::QuibQualityDropdown>();
  auto* held = &quality;
  dropdown.valueChanged.Subscribe(root, [held](int level) { held->ChangeQuality(level); });
}

}  // namespace

// The stage is captured by value, because the builder may run after this call has returned and a
// reference could then dangle.
std::shared_ptr<core::QuibUiWindow> GraphicsPage(const Stage& stage) {
  return PageWindow("GraphicsPage", "GRAPHICS", [stage](eng::SceneObject& root) {
    root.AddComponent<pkg::QuibFpsRateController>();
    Readouts(root);

    auto& panel = kit::Panel(root.transform(), "Switches", {0.5f, 0}, {0, 136}, {500, 264}, kWhite, 30, true);
    auto& grid = kit::Element("Grid", panel.transform(), {0.5f, 1}, {0, -18}, {468, 150}).AddComponent<Grid>();
    // Three cells of 146 with two gaps of 15 fill the grid's width of 468 exactly, and the six
    // switches make two rows, 2 * 64 + 14 = 142 of the 150 available.
    grid.columns = 3;
    grid.cell = {146, 64};
    grid.spacing = {15, 14};
    grid.centred = true;
    auto& buttons = grid.transform();
    auto camera = stage.camera;
    auto& fog = root.AddComponent<pkg::QuibFogOnOff>();
    auto& pipeline = root.AddComponent<pkg::QuibRenderPipelineSettings>();
    // The switch handlers hold plain pointers to these two components, which therefore have to
    // stay on the root for as long as the buttons exist.
    auto* fogSwitch = &fog;
    auto* pipelineSwitch = &pipeline;
    // Without a camera or its data the reader gives false, and the switch is shown as off.
    Switch(
        buttons, "SHADOWS", [camera] { return camera && camera->cameraData && camera->cameraData->renderShadows; },
        [camera] { camera->OnOffRenderShadows(); });
    Switch(
        buttons, "POST FX", [camera] { return camera && camera->cameraData && camera->cameraData->postProcessing; },
        [camera] { camera->OnOffRenderPostProcessing(); });
    Switch(
        buttons, "FOG", [] { return Drawing() && Drawing()->environment.fog.enabled; },
        [fogSwitch] { fogSwitch->OnOff(); });
    // The colour comes from the renderer's instancing flag while the press calls OnOffSRPBatcher;
    // the button shows the effect of a press only as far as that call changes this flag.
    Switch(
        buttons, "INSTANCING", [] { return Drawing() && Drawing()->pipeline.instancing; },
        [pipelineSwitch] { pipelineSwitch->OnOffSRPBatcher(); });
    Switch(
        buttons, "BATCHING", [] { return Drawing() && Drawing()->pipeline.dynamicBatching; },
        [pipelineSwitch] { pipelineSwitch->OnOffDynamicBatching(); });
    auto toy = stage.toy;
    // Reads the toy's own active flag, not whether its parents are active as well.
    Switch(
        buttons, "TOY", [toy] { return toy && toy->object().activeSelf(); }, [toy] { toy->OnOff(); });
    // The quality levels are the renderer's; without drawing there are none to choose.
    if (auto* renderer = Drawing()) QualityChoice(panel.transform(), *renderer);
  });
}

}  // namespace showcase
