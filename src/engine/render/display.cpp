/*
 * Opens an SDL window with an OpenGL ES 3 context, tracks its drawable size and presents its
 * frames. `Open` acquires the video subsystem, the window and the context in that order; a step
 * that fails releases what the earlier ones took and throws. The members are set only once all
 * three exist, so a failed `Open` leaves the display closed. The other window operations do
 * nothing until then.
 */
#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/gl/gpu_context.h"

namespace eng {
namespace {
constexpr const char* kNoDisplay = "no display: set DISPLAY to a running X server (or run under xvfb-run)";
}  // namespace

Display::Display(DisplayConfig config) : config_(std::move(config)) {}

Display::~Display() {
  // Teardown runs in reverse order of opening: the context goes before its window, and the video
  // subsystem last.
  if (context_) gl::GpuContext::Closed();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Open() {
  if (window_) return;
  if (config_.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Without a display server, SDL's drivers print their own complaints before failing: say it once.
  bool server = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
  if (!config_.offscreen && !server) throw std::runtime_error(kNoDisplay);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  // The environment check above cannot tell a dead server from a running one, so the driver SDL
  // settled on is tested as well.
  if (!config_.offscreen && driver && std::strcmp(driver, "offscreen") == 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(kNoDisplay);
  }
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The interface needs no depth; the renderer draws 3D pictures off screen when the window has none.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, config_.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, config_.samples);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (config_.resizable ? SDL_WINDOW_RESIZABLE : 0);
  auto* window = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                                  config_.height, flags);
  if (!window && config_.samples > 0) {  // some drivers have no multisampled visuals
    // The second try asks for no multisampling; `config_.samples` still holds the requested count
    // afterwards.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                              config_.height, flags);
  }
  if (!window) {
    // Copied before the cleanup, since further SDL calls may overwrite the error text.
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + reason);
  }
  auto context = SDL_GL_CreateContext(window);
  if (!context) {
    std::string reason = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no OpenGL ES 3 context: " + reason);
  }
  window_ = window;
  context_ = context;
  gl::GpuContext::Opened();
  // Creating the context also made it current, which this call and glGetString below depend on.
  SDL_GL_SetSwapInterval(config_.vsync ? 1 : 0);
  // On a high-DPI screen the drawable can exceed the window: 540x960 at a scale of 2 gives
  // 1080x1920 pixels.
  SDL_GL_GetDrawableSize(window, &width_, &height_);
  Log::Info("display: {} {}x{}, {}", driver ? driver : "?", width_, height_,
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

void Display::Resize(int width, int height) {
  if (!window_) return;
  SDL_SetWindowSize(static_cast<SDL_Window*>(window_), width, height);
  // The size asked for is in window units; `OnResized` ignores its arguments and reads the real
  // pixel size from SDL.
  OnResized(width, height);
}

void Display::OnResized(int, int) {
  if (!window_) return;
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width, &height);
  // A window event that reports a size already recorded by `Resize` ends here, so listeners are
  // not called twice for it.
  if (width == width_ && height == height_) return;
  // Stored before the event is raised, so handlers that ask for width() or height() get the new
  // size.
  width_ = width;
  height_ = height;
  resized.Raise(width_, height_);
}

void Display::MakeCurrent() {
  if (window_) SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
}

void Display::EndFrame() {
  // A minimised window is not presented, so vsync does not pace frames during that time.
  if (window_ && !minimized_) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

void Display::Finish() {
  if (window_) glFinish();
}

}  // namespace eng
