#pragma once

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace uitest {

using eng::Vec2;

/// Pointer events, text and keys a test pushes; the interface reads them at the next frame.
class ScriptedInput : public eng::ui::UiInput {
 public:
  void Press(Vec2 at, int id = 0) { pending_.events.push_back({eng::PointerEvent::Kind::Down, at, id}); }
  void Move(Vec2 at, int id = 0) { pending_.events.push_back({eng::PointerEvent::Kind::Move, at, id}); }
  void Release(Vec2 at, int id = 0) { pending_.events.push_back({eng::PointerEvent::Kind::Up, at, id}); }
  void Click(Vec2 at) {
    Press(at);
    Release(at);
  }
  void Type(const std::string& text) { pending_.text += text; }
  /// As the engine's input does, a backspace also goes into the typed text.
  void Key(eng::Key key) {
    pending_.keys.push_back(key);
    if (key == eng::Key::Backspace) pending_.text += '\b';
  }

  void BeginFrame() override { current_ = std::exchange(pending_, {}); }
  const std::vector<eng::PointerEvent>& pointerEvents() const override { return current_.events; }
  const std::string& text() const override { return current_.text; }
  bool KeyPressed(eng::Key key) const override {
    return std::find(current_.keys.begin(), current_.keys.end(), key) != current_.keys.end();
  }
  void SetTextEntry(bool on) override { textEntry = on; }

  bool textEntry = false;

 private:
  struct Frame {
    std::vector<eng::PointerEvent> events;
    std::string text;
    std::vector<eng::Key> keys;
  };
  Frame pending_;
  Frame current_;
};

/// An engine with the interface on it, a canvas at the reference resolution, and (when asked
/// for) an offscreen window to draw into. The window is not a subsystem of the engine, so the
/// frame is never presented and its pixels can be read back after `Frame`.
class UiFixture {
 public:
  explicit UiFixture(bool draw, int width = 540, int height = 960);
  ~UiFixture();

  eng::SceneObject& Element(const std::string& name, eng::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size);
  eng::SceneObject& Element(const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    return Element(name, &canvasObject->transform(), anchor, position, size);
  }

  /// Clears the window to `background` and runs a frame, which draws the interface.
  void Render(eng::ui::Color background = {0, 0, 0, 1});
  std::array<int, 4> Pixel(int x, int y) const;
  std::vector<std::uint8_t> Pixels(int x, int y, int width, int height) const;
  /// Writes the window as a PNG.
  void Save(const std::string& path) const;

  std::unique_ptr<eng::Display> display;
  std::unique_ptr<eng::Engine> engine;
  eng::Ui* ui = nullptr;
  ScriptedInput* input = nullptr;
  eng::SceneObject* canvasObject = nullptr;
  eng::ui::Canvas* canvas = nullptr;
};

}  // namespace uitest
