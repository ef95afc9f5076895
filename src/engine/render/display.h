#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/subsystem.h"

namespace eng {

struct DisplayConfig {
  std::string title = "Quib Arena";
  int width = 540;
  int height = 960;
  bool resizable = true;
  /// Draw into a window nobody sees (SDL's offscreen driver), for tests and tools.
  bool offscreen = false;
  /// Multisampling of the window's framebuffer (0 or 4). None by default: the renderer smooths
  /// the 3D picture's edges as its quality level asks, and the interface smooths its own, so a
  /// multisampled window would only cost every interface pixel four times.
  int samples = 0;
  bool vsync = true;
};

/// The window and its OpenGL ES 3 context. Opening it fails with one clear message when there
/// is no display or no GLES 3; SDL's silent fall-back to the offscreen driver counts as no
/// display unless offscreen drawing was asked for.
class Display : public Subsystem {
 public:
  explicit Display(DisplayConfig config);
  ~Display() override;

  /// Throws `std::runtime_error` with a one-line reason when the window cannot be had.
  void Open();
  bool open() const { return window_ != nullptr; }
  const DisplayConfig& config() const { return config_; }

  /// Size of the drawable in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  float aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }
  void Resize(int width, int height);
  /// Called by the input layer when the window's size changes.
  void OnResized(int width, int height);
  Event<int, int> resized;
  bool minimized() const { return minimized_; }
  void SetMinimized(bool minimized) { minimized_ = minimized; }

  /// Presents the frame; called last in the frame.
  void EndFrame() override;
  /// Waits until everything drawn so far is done, so that a measured frame holds its drawing.
  void Finish();
  void MakeCurrent();

  /// The SDL window, for the layers that talk to SDL directly (input, text entry).
  void* nativeWindow() const { return window_; }

 private:
  DisplayConfig config_;
  void* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool minimized_ = false;
};

}  // namespace eng
