/*
 * Builds a small interface world for tests: an engine, the interface with scripted input, one
 * canvas and, on request, an offscreen window to draw into. Tests add elements under the canvas,
 * run frames, and read pixels back through OpenGL. The readback methods need a fixture built with
 * drawing on, because the window supplies the GL context.
 */
#include "engine/ui/ui_fixture.h"

#include <stb/stb_image_write.h>

namespace uitest {

UiFixture::UiFixture(bool draw, int width, int height) {
  if (draw) {
    display = std::make_unique<eng::Display>(
        eng::DisplayConfig{.width = width, .height = height, .offscreen = true, .samples = 0});
    display->Open();
  }
  engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
  // Without drawing the display pointer is null here, and the screen size is passed explicitly
  // either way.
  ui = &engine->Add(std::make_unique<eng::Ui>(
      eng::UiConfig{.display = display.get(), .screenSize = {static_cast<float>(width), static_cast<float>(height)}}));
  auto scripted = std::make_unique<ScriptedInput>();
  // Keep the raw pointer before the move, since ownership then passes to the interface and
  // `scripted` can no longer be used.
  input = scripted.get();
  ui->SetInput(std::move(scripted));
  canvasObject = &engine->CreateObject("Canvas");
  canvas = &canvasObject->AddComponent<eng::ui::Canvas>();
}

UiFixture::~UiFixture() {
  engine.reset();  // frees the interface's GL objects while the window still exists
  display.reset();
}

eng::SceneObject& UiFixture::Element(const std::string& name, eng::Transform* parent, Vec2 anchor, Vec2 position,
                                     Vec2 size) {
  eng::SceneObject& object = eng::ui::CreateElement(name, parent);
  object.GetComponent<eng::ui::RectTransform>()->Place(anchor, position, size);
  return object;
}

void UiFixture::Render(eng::ui::Color background) {
  if (display) {
    glViewport(0, 0, display->width(), display->height());
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  engine->Frame();
}

std::array<int, 4> UiFixture::Pixel(int x, int y) const {
  auto pixels = Pixels(x, y, 1, 1);
  return {pixels[0], pixels[1], pixels[2], pixels[3]};
}

std::vector<std::uint8_t> UiFixture::Pixels(int x, int y, int width, int height) const {
  // Four bytes per pixel; the cast comes first so that the whole product is computed in size_t.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  // The buffer has no room for row padding. An alignment of 8, for example, would pad rows of odd
  // width and push later rows past its end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void UiFixture::Save(const std::string& path) const {
  int width = display->width();
  int height = display->height();
  auto pixels = Pixels(0, 0, width, height);
  stbi_flip_vertically_on_write(1);  // GL's rows start at the bottom
  stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
}

}  // namespace uitest
