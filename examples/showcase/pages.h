#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/quib_ui_window.h"
#include "engine/render/camera.h"
#include "engine/scene/ref.h"
#include "packages/device_tools/graphics/quib_active_on_off.h"
#include "packages/device_tools/graphics/quib_camera_settings.h"

/// The windows of the showcase's pages, one window a page, and the review window that the
/// window manager opens over them. Each page is a template built when its page is.
namespace showcase {

/// The user settings rows and the link buttons.
std::shared_ptr<core::QuibUiWindow> SettingsPage();
/// A week of daily rewards.
std::shared_ptr<core::QuibUiWindow> RewardsPage();
/// The weapon inventory and the chests, with their S and A keys and their tab bars.
std::shared_ptr<core::QuibUiWindow> InventoryPage();

/// What the graphics switches act on: the stage's camera and the toy on it.
struct Stage {
  eng::Ref<pkg::QuibCameraSettings> camera;
  eng::Ref<pkg::QuibActiveOnOff> toy;
};
/// The graphics switches over the turning toy, the frame-rate counter and the hardware score.
std::shared_ptr<core::QuibUiWindow> GraphicsPage(const Stage& stage);
/// The invitation to rate the showcase.
std::shared_ptr<core::QuibUiWindow> ReviewPage();

/// The star window of the "Review" group.
std::shared_ptr<core::QuibUiWindow> ReviewWindow();

/// A page's window: its root fills the page under the outlined title, and `fill` builds the rest.
std::shared_ptr<core::QuibUiWindow> PageWindow(const std::string& name, const std::string& title,
                                               std::function<void(eng::SceneObject& root)> fill);

}  // namespace showcase
