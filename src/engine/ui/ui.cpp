/*
 * Runs the interface's frame: BeginFrame feeds pointer events to the event system, and Draw builds
 * one mesh from the canvases and the immediate-mode handlers and hands it to the renderer.
 * Canvases and handlers are held through references that can go empty, so the loops over them
 * check each one. Drawing and raycasts share DrawOrder, which keeps what is hit in step with what
 * is seen.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/immediate_gui.h"

namespace eng {

Ui::Ui(UiConfig config) : config_(std::move(config)) {
  // Looks for the input once, here; one added to the engine later is not picked up.
  if (Engine::Exists()) {
    if (Input* input = Engine::Current().Find<Input>()) input_ = std::make_unique<ui::EngineUiInput>(*input);
  }
}

Ui::~Ui() = default;

std::filesystem::path Ui::FontsDirectory() const {
  if (!config_.fontsDir.empty()) return config_.fontsDir;
  if (Engine::Exists()) {
    auto assets = Engine::Current().config().assetsDir / "fonts";
    // With an empty assets folder the path would be a bare "fonts", relative to the working
    // directory, which must not match by chance. The font file itself is looked for, not just its
    // folder.
    if (!Engine::Current().config().assetsDir.empty() && std::filesystem::exists(assets / ui::FontLibrary::kTextFile)) {
      return assets;
    }
  }
  return QUIB_BUILD_FONTS_DIR;
}

ui::FontLibrary& Ui::fonts() {
  // Made on first use, so the folder is settled then and later changes to it have no effect.
  if (!fonts_) fonts_ = std::make_unique<ui::FontLibrary>(FontsDirectory());
  return *fonts_;
}

Vec2 Ui::screenSize() const {
  if (config_.display && config_.display->open()) {
    return {static_cast<float>(config_.display->width()), static_cast<float>(config_.display->height())};
  }
  return config_.screenSize;
}

void Ui::BeginFrame() {
  if (!input_) return;
  input_->BeginFrame();
  events_.Process(input_->pointerEvents());
}

void Ui::AddCanvas(ui::Canvas& canvas) {
  // Removing first prevents a second entry and moves the canvas to the end, where it draws over
  // others of equal sortOrder.
  RemoveCanvas(canvas);
  canvases_.emplace_back(canvas);
}

void Ui::RemoveCanvas(ui::Canvas& canvas) {
  // Entries whose canvas is gone are dropped along the way.
  std::erase_if(canvases_, [&](const Ref<ui::Canvas>& held) { return !held || held.Get() == &canvas; });
}

void Ui::AddGui(ui::ImmediateGui& gui) {
  RemoveGui(gui);
  guis_.emplace_back(gui);
}

void Ui::RemoveGui(ui::ImmediateGui& gui) {
  std::erase_if(guis_, [&](const Ref<ui::ImmediateGui>& held) { return !held || held.Get() == &gui; });
}

std::vector<ui::Canvas*> Ui::DrawOrder() const {
  std::vector<ui::Canvas*> order;
  for (const auto& held : canvases_) {
    ui::Canvas* canvas = held.Get();
    if (!canvas || !canvas->activeAndEnabled()) continue;
    if (ui::RootCanvasOf(canvas->transform()) != canvas) continue;  // drawn as part of the one above
    order.push_back(canvas);
  }
  // Stable, so equal orders keep the order of registration: canvases with 1, 0, 1 draw as second,
  // first, third.
  std::stable_sort(order.begin(), order.end(),
                   [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortOrder < b->sortOrder; });
  return order;
}

std::vector<ui::RaycastHit> Ui::Raycast(Vec2 screen) const {
  std::vector<ui::RaycastHit> hits;
  for (ui::Canvas* canvas : DrawOrder()) {
    ui::WalkCanvas(*canvas, [&](const ui::WalkStep& step) {
      if (!step.groups.blocksRaycasts) return;
      for (ui::Graphic* graphic : step.object.GetComponents<ui::Graphic>()) {
        // Colour and alpha are not looked at here, unlike in BuildMesh, which passes over elements
        // at zero alpha.
        if (graphic->raycastTarget && graphic->enabled() && graphic->Hits(step.geometry, screen)) {
          hits.push_back({Ref<ui::Graphic>(graphic), Ref<SceneObject>(&step.object)});
        }
      }
    });
  }
  std::reverse(hits.begin(), hits.end());  // the last drawn is on top
  return hits;
}

void Ui::BuildMesh() {
  mesh_.Clear();
  ui::FontLibrary* library = &fonts();
  library->BeginFrame();
  for (ui::Canvas* canvas : DrawOrder()) {
    ui::WalkCanvas(*canvas, [&](const ui::WalkStep& step) {
      if (step.groups.alpha <= 0) return;
      ui::DrawContext context{mesh_, library, step.groups.alpha};
      for (ui::Graphic* graphic : step.object.GetComponents<ui::Graphic>()) {
        if (graphic->enabled()) graphic->Populate(context, step.geometry);
      }
    });
  }
  ui::DrawContext context{mesh_, library, 1};
  DrawImmediate(context);
}

void Ui::DrawImmediate(ui::DrawContext& context) {
  ui::GuiPainter painter(context, screenSize());
  // A snapshot: a handler may enable or disable others.
  const std::vector<Ref<ui::ImmediateGui>> guis = guis_;
  for (const auto& held : guis) {
    ui::ImmediateGui* gui = held.Get();
    // Checked at its turn, so a handler disabled by an earlier one is skipped; one added meanwhile
    // waits for the next mesh.
    if (!gui || !gui->activeAndEnabled()) continue;
    Engine::Current().RunHandler(*gui, "OnGui", [&] { gui->OnGui(painter); });
  }
}

void Ui::Draw() {
  Display* display = config_.display;
  // Returning here leaves the previous mesh in place.
  if (!display || !display->open() || display->minimized()) return;
  BuildMesh();
  renderer_.Draw(mesh_, screenSize());
}

void Ui::Quit() {
  if (config_.display && config_.display->open()) {
    // GL frees objects in the current context, so it must be this display's.
    config_.display->MakeCurrent();
    renderer_.Release();
  }
}

}  // namespace eng
