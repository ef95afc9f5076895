#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/subsystem.h"
#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/draw/ui_renderer.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/ui_input.h"
#include "engine/ui/text/font_library.h"

namespace eng {

class Display;

namespace ui {
class Canvas;
class ImmediateGui;
}  // namespace ui

struct UiConfig {
  /// Where the interface draws; without one (or before it opens) nothing is drawn, while
  /// layout and raycasts still work at `screenSize`.
  Display* display = nullptr;
  Vec2 screenSize{540, 960};
  /// The folder of the font files. Empty: "fonts" in the engine's assets folder when the
  /// text font is there, else the folder the build copied the fonts to.
  std::filesystem::path fontsDir;
};

/// The interface subsystem: it reads the pointer for the event system at the start of the
/// frame and draws every enabled canvas over the scene in its Draw, so it must be added after
/// the input, which it then listens to on its own, and after the 3D renderer; the immediate-mode
/// handlers draw over the canvases (see `ui::ImmediateGui`). One batched mesh
/// is built a frame; consecutive quads that share a texture (the glyph atlas counts as one) go
/// out in one draw call.
class Ui : public Subsystem {
 public:
  explicit Ui(UiConfig config = {});
  ~Ui() override;
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  void BeginFrame() override;
  void Draw() override;
  /// Frees the GL objects while the context still exists.
  void Quit() override;

  /// Where pointer events, typed text and keys come from: the engine's Input when one was added
  /// before the interface, or what tests and tools set here; none: the interface hears nothing.
  void SetInput(std::unique_ptr<ui::UiInput> input) { input_ = std::move(input); }
  ui::UiInput* input() const { return input_.get(); }
  ui::EventSystem& events() { return events_; }
  ui::FontLibrary& fonts();

  /// The window's drawable size in pixels.
  Vec2 screenSize() const;
  /// The size used while there is no open display.
  void SetScreenSize(Vec2 size) { config_.screenSize = size; }

  /// Raycast targets under a window position, topmost first.
  std::vector<ui::RaycastHit> Raycast(Vec2 screen) const;
  /// Whether a raycast target lies under the position, for game input that should leave
  /// touches on the interface alone.
  bool IsOverInterface(Vec2 screen) const { return !Raycast(screen).empty(); }

  /// This frame's mesh, as drawn; built by `Draw` (and by `BuildMesh` for tools and tests).
  const ui::UiMesh& mesh() const { return mesh_; }
  void BuildMesh();
  int drawCalls() const { return renderer_.drawCalls(); }

  // Called by canvases as they are enabled and disabled.
  void AddCanvas(ui::Canvas& canvas);
  void RemoveCanvas(ui::Canvas& canvas);
  // Called by immediate-mode components as they are enabled and disabled.
  void AddGui(ui::ImmediateGui& gui);
  void RemoveGui(ui::ImmediateGui& gui);

 private:
  /// Root canvases in drawing order.
  std::vector<ui::Canvas*> DrawOrder() const;
  std::filesystem::path FontsDirectory() const;
  void DrawImmediate(ui::DrawContext& context);

  UiConfig config_;
  std::unique_ptr<ui::UiInput> input_;
  ui::EventSystem events_{*this};
  std::unique_ptr<ui::FontLibrary> fonts_;
  std::vector<Ref<ui::Canvas>> canvases_;
  std::vector<Ref<ui::ImmediateGui>> guis_;
  ui::UiMesh mesh_;
  ui::UiRenderer renderer_;
};

}  // namespace eng
