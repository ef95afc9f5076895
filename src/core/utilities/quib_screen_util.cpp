/*
 * Takes screenshots in two ways. A shot of the screen is a coroutine that waits for the end of the
 * frame, captures and, if asked, shrinks; a camera shot is left to a component on a new object,
 * which renders in its late step. Either way the callback comes last and receives the texture.
 */
#include "core/utilities/quib_screen_util.h"

#include <algorithm>
#include <utility>

#include "core/async/quib_coroutine.h"
#include "core/utilities/quib_icon_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/engine.h"
#include "engine/render/resources/render_target.h"
#include "engine/render/resources/screen_capture.h"

namespace core {
namespace {

// Parameters are taken by value because they must outlive the wait below.
eng::Routine ScreenshotRoutine(int maxSize, QuibScreenUtil::Callback callback) {
  co_await eng::EndOfFrame{};
  auto texture = eng::ScreenCapture::Capture(eng::TextureFormat::RGB24);
  const int longer = std::max(texture->width(), texture->height());
  if (maxSize > 0 && maxSize < longer) {
    // A 1920 x 1080 screen with `maxSize` 960 gives a scale of 0.5 and a picture of 960 x 540.
    texture = QuibIconManager::ResizeTexture(*texture, QuibIconManager::ImageFilterMode::Nearest,
                                             static_cast<float>(maxSize) / static_cast<float>(longer));
  }
  callback(std::move(texture));
}

}  // namespace

void QuibScreenUtil::TakeScreenshot(Callback callback) { TakeScreenshot(0, std::move(callback)); }

void QuibScreenUtil::TakeScreenshot(int maxSize, Callback callback) {
  QuibCoroutine::StartRoutine(ScreenshotRoutine(maxSize, std::move(callback)));
}

void QuibScreenUtil::TakeScreenshot(eng::Camera& camera, Callback callback) {
  auto& object = eng::engine().CreateObject("HxScreenshot");
  auto& shot = object.AddComponent<CameraScreenshot>();
  shot.m_camera = camera;
  shot.m_callback = std::move(callback);
  eng::RenderTarget* active = eng::RenderTarget::Active();
  // With a target active the size would be that target's, so none is active while the screen is
  // measured; the earlier one is then put back.
  eng::RenderTarget::SetActive(nullptr);
  eng::ScreenCapture::SourceSize(shot.resWidth, shot.resHeight);
  eng::RenderTarget::SetActive(active);
}

void QuibScreenUtil::CameraScreenshot::OnLateFrame() {
  if (done_) return;
  // Set before the work, so a second late step does not take another picture.
  done_ = true;
  auto target = std::make_shared<eng::RenderTarget>(resWidth, resHeight, 24);
  m_camera->targetTexture = target;
  auto texture = std::make_shared<eng::Texture>(resWidth, resHeight, eng::TextureFormat::RGB24, false);
  m_camera->Render();
  eng::RenderTarget::SetActive(target.get());
  eng::ScreenCapture::ReadInto(*texture, 0, 0, resWidth, resHeight);
  texture->Apply();
  // The camera and the active target both let go of the render target before it is released.
  m_camera->targetTexture = nullptr;
  eng::RenderTarget::SetActive(nullptr);
  target.reset();
  eng::Destroy(object());
  m_callback(std::move(texture));
}

}  // namespace core
