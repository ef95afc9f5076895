/*
 * Builds the templates of two consoles, the frame-rate readout and the log panel. The log panel is
 * a canvas holding a tinted box, with a label inside it; the console component on the root writes
 * into that label. The constants below tie the box's size to the number and length of the lines.
 */
#include "content/consoles/console_templates.h"

#include "content/consoles/log_console.h"
#include "content/palette.h"
#include "core/devtools/quib_fps.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/label.h"

namespace content {
namespace {

// Under the share bar on the left, clear of the ability timers on the right.
constexpr int kLogLines = 3;
constexpr float kLogFontSize = 12;
constexpr float kLogPadding = 5;
constexpr eng::Vec2 kLogTopLeft{8, -122};
constexpr float kLogWidth = 368;
// Counted in characters, not measured: the label is 368 - 2 * 5 = 358 wide, about 7.5 for each of
// 48 characters. Change it together with the font size or the width.
constexpr int kLogLineLength = 48;

}  // namespace

std::shared_ptr<eng::Template> FpsConsoleTemplate() {
  return std::make_shared<eng::Template>("[Quib] FpsConsole",
                                         [](eng::SceneObject& root) { root.AddComponent<core::QuibFps>(); });
}

std::shared_ptr<eng::Template> DebugConsoleTemplate() {
  return std::make_shared<eng::Template>("[Quib] DebugConsole", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    root.AddComponent<eng::ui::Canvas>().sortOrder = 1000;  // over every window
    // Three lines of 12 at a line height of 1.3 make 46.8, and the padding above and below brings
    // it to 56.8.
    const float height = kLogLines * kLogFontSize * 1.3f + 2 * kLogPadding;

    auto& box = eng::ui::CreateElement("Panel", &root.transform());
    box.GetComponent<eng::ui::RectTransform>()->Place({0, 1}, kLogTopLeft, {kLogWidth, height});
    auto& panel = box.AddComponent<eng::ui::Image>();
    panel.color = eng::WithAlpha(palette::kInk, 0.55f);
    panel.cornerRadius = 8;
    // Otherwise the panel would take presses meant for what lies under it.
    panel.raycastTarget = false;

    auto& lines = eng::ui::CreateElement("Lines", &box.transform());
    lines.GetComponent<eng::ui::RectTransform>()->Stretch(kLogPadding);
    auto& label = lines.AddComponent<eng::ui::Label>();
    label.fontSize = kLogFontSize;
    label.align = eng::ui::HAlign::Left;
    label.valign = eng::ui::VAlign::Top;
    label.color = palette::kWhite;

    auto& console = root.AddComponent<LogConsole>();
    console.text = &label;
    console.lineCount = kLogLines;
    console.maxLineLength = kLogLineLength;
  });
}

}  // namespace content
