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

constexpr int kLogLines = 3;
constexpr float kLogFontSize = 12;
constexpr float kLogPadding = 5;

}  // namespace

std::shared_ptr<eng::Template> FpsConsoleTemplate() {
  return std::make_shared<eng::Template>("[Quib] FpsConsole",
                                         [](eng::SceneObject& root) { root.AddComponent<core::QuibFps>(); });
}

std::shared_ptr<eng::Template> DebugConsoleTemplate() {
  return std::make_shared<eng::Template>("[Quib] DebugConsole", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    root.AddComponent<eng::ui::Canvas>().sortOrder = 1000;  // over every window
    const float height = kLogLines * kLogFontSize * 1.3f + 2 * kLogPadding;

    auto& strip = eng::ui::CreateElement("Strip", &root.transform());
    auto& place = *strip.GetComponent<eng::ui::RectTransform>();
    place.SetAnchors({0, 0}, {1, 0});
    place.pivot = {0.5f, 0};
    place.sizeDelta = {-8, height};
    place.anchoredPosition = {0, 4};
    auto& panel = strip.AddComponent<eng::ui::Image>();
    panel.color = eng::WithAlpha(palette::kInk, 0.55f);
    panel.cornerRadius = 8;
    panel.raycastTarget = false;

    auto& lines = eng::ui::CreateElement("Lines", &strip.transform());
    lines.GetComponent<eng::ui::RectTransform>()->Stretch(kLogPadding);
    auto& label = lines.AddComponent<eng::ui::Label>();
    label.fontSize = kLogFontSize;
    label.align = eng::ui::HAlign::Left;
    label.valign = eng::ui::VAlign::Bottom;
    label.color = palette::kWhite;

    auto& console = root.AddComponent<LogConsole>();
    console.text = &label;
    console.lineCount = kLogLines;
  });
}

}  // namespace content
