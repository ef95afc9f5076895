/*
 * Sets up an engine with an offscreen window and a renderer, fills it with small scenes and reads
 * drawn pixels back for tests to compare. The Add helpers create a scene object, place it and
 * attach one component, and BuildCubeScene combines them and stores the results in members. A test
 * then calls DrawAndRead and looks pixels up in the returned bytes by screen or world position.
 * Looking up by world position needs camera_ to be set first.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/resources/mesh_builder.h"
#include "engine/render/resources/screen_capture.h"

namespace render_test {

/// A real engine with an offscreen window and the renderer, plus a small lit scene builder.
class RenderTest : public ::testing::Test {
 public:
  // The defaults let TEST_F construct the fixture without arguments, while a derived fixture can
  // pass its own size and sample count.
  explicit RenderTest(int width = 160, int height = 120, int samples = 0) : engine_({}) {
    display_ = &engine_.Add(std::make_unique<eng::Display>(eng::DisplayConfig{
        .width = width, .height = height, .resizable = false, .offscreen = true, .samples = samples, .vsync = false}));
    display_->Open();
    // The renderer is built on a display that is already open; keep that order.
    renderer_ = &engine_.Add(std::make_unique<eng::Renderer>(*display_));
  }

  eng::Camera& AddCamera(const eng::Vec3& position, const eng::Vec3& lookAt, float fov = 50) {
    auto& object = engine_.CreateObject("Camera");
    object.tag = "MainCamera";
    object.transform().SetPosition(position);
    // The view direction is the difference of the two points, so they must not coincide.
    object.transform().SetRotation(eng::LookRotation(lookAt - position));
    auto& camera = object.AddComponent<eng::Camera>();
    camera.fieldOfView = fov;
    camera.nearClip = 0.5f;
    camera.farClip = 300;
    return camera;
  }

  // The direction is the way the light travels, not where it comes from: a negative y shines
  // downwards.
  eng::DirectionalLight& AddSun(const eng::Vec3& direction) {
    auto& object = engine_.CreateObject("Sun");
    object.transform().SetRotation(eng::LookRotation(direction));
    return object.AddComponent<eng::DirectionalLight>();
  }

  eng::MeshRenderer& AddMesh(std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> material,
                             const eng::Vec3& position, const char* name = "Mesh") {
    auto& object = engine_.CreateObject(name);
    object.transform().SetPosition(position);
    // The caller's pointers are moved in, but the mesh and material stay shared, so passing the
    // same ones again reuses them across objects.
    return object.AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
  }

  /// A unit cube standing on a grey plane, lit from above-left, seen from the front and above.
  void BuildCubeScene() {
    camera_ = &AddCamera({0, 6, -9}, {0, 0, 0});
    sun_ = &AddSun({0.55f, -1.0f, 0.35f});
    ground_ = std::make_shared<eng::Material>(eng::Color(0.8f, 0.8f, 0.8f, 1));
    AddMesh(eng::MeshBuilder::Plane({40, 40}), ground_, {0, 0, 0}, "Ground");
    // The box is two units high and centred at height 1, so its underside rests on the ground
    // plane at 0.
    cube_ = &AddMesh(eng::MeshBuilder::RoundedBox({2, 2, 2}, 0.2f), std::make_shared<eng::Material>(eng::Rgb(0x2f8cff)),
                     {0, 1, 0}, "Cube");
  }

  /// Draws what the cameras see now and reads the window back, RGBA rows from the bottom.
  std::vector<std::uint8_t> DrawAndRead() {
    renderer_->Draw();
    return eng::ScreenCapture::ReadPixels(0, 0, display_->width(), display_->height());
  }

  eng::Color PixelAt(const std::vector<std::uint8_t>& rgba, eng::Vec2 screen) const {
    // A point outside the window reads the nearest edge pixel. In a window 160 wide, x = 200
    // becomes 159.
    int x = std::clamp(static_cast<int>(screen.x), 0, display_->width() - 1);
    int y = std::clamp(static_cast<int>(screen.y), 0, display_->height() - 1);
    // Four bytes per pixel and rows counted from the bottom: at width 160, pixel (5, 2) starts at
    // byte (2 * 160 + 5) * 4 = 1300. The bytes must therefore come from a read of the full window.
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * display_->width() + x) * 4;
    return eng::Color(p[0], p[1], p[2], p[3]) / 255.0f;
  }
  // Projects through camera_ and drops the depth, so a point hidden behind something reads the
  // colour of what is in front.
  eng::Color PixelAtWorld(const std::vector<std::uint8_t>& rgba, const eng::Vec3& world) const {
    return PixelAt(rgba, eng::Vec2(camera_->WorldToScreenPoint(world)));
  }
  static float Brightness(const eng::Color& c) { return (c.r + c.g + c.b) / 3; }

  // Declared first and so destroyed last, after ground_ has let go of its material. The raw
  // pointers below refer to things reached through this engine and don't own them.
  eng::Engine engine_;
  eng::Display* display_ = nullptr;
  eng::Renderer* renderer_ = nullptr;
  eng::Camera* camera_ = nullptr;
  eng::DirectionalLight* sun_ = nullptr;
  eng::MeshRenderer* cube_ = nullptr;
  std::shared_ptr<eng::Material> ground_;
};

}  // namespace render_test
