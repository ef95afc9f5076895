/*
 * Carries log lines from the threads that write them to a label. A sink styles each line and puts
 * it in a queue under a mutex; the late frame joins the queue into one text, and only when
 * something has changed.
 */
#include "content/consoles/log_console.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

#include "content/palette.h"
#include "engine/ui/text/rich_text.h"
#include "packages/device_tools/fps/color_helper.h"

namespace content {
namespace {

/// The first line of a message without its colour tags, cut with an ellipsis past `maxLength`.
std::string PlainLine(std::string_view message, int maxLength) {
  // Without a line break `find` gives `npos`, and `substr` then takes the whole message.
  const auto chars = eng::ui::ParseRichText(message.substr(0, message.find('\n')), true);
  const std::size_t keep = std::max(maxLength, 1);
  // With a limit of 48, a line of 48 characters stays whole and one of 49 becomes 47 and the
  // ellipsis.
  const bool cut = chars.size() > keep;
  std::string line;
  for (std::size_t i = 0; i < (cut ? keep - 1 : chars.size()); ++i)
    utf8::append(chars[i].code, std::back_inserter(line));
  if (cut) line += "\u2026";
  return line;
}

}  // namespace

std::string LogConsole::Styled(eng::LogLevel level, std::string_view message, int maxLength) {
  // Cut before colouring, so the colour tags neither count towards the length nor get cut in two.
  std::string line = PlainLine(message, maxLength);
  switch (level) {
    case eng::LogLevel::Info: return line;
    case eng::LogLevel::Warning: return pkg::ColorHelper::ColorText(line, palette::kGold);
    case eng::LogLevel::Error: return pkg::ColorHelper::ColorText(line, palette::kRival);
  }
  return line;
}

void LogConsole::OnEnable() {
  const int keep = std::max(lineCount, 1);
  const int length = maxLineLength;
  // Holds the shared queue and copies of the limits instead of `this`; changed limits take effect
  // at the next enabling.
  sink_ = eng::Log::AddSink([lines = lines_, keep, length](eng::LogLevel level, std::string_view message) {
    std::string line = Styled(level, message, length);
    std::lock_guard lock(lines->mutex);
    lines->lines.push_back(std::move(line));
    while (static_cast<int>(lines->lines.size()) > keep) lines->lines.pop_front();
    lines->changed = true;
  });
}

void LogConsole::OnDisable() { eng::Log::RemoveSink(sink_); }

void LogConsole::OnLateFrame() {
  if (!text) return;
  std::string shown;
  {
    std::lock_guard lock(lines_->mutex);
    // Without a label the method has already returned, so the flag stays set and the lines show
    // once there is one.
    if (!lines_->changed) return;
    lines_->changed = false;
    for (const std::string& line : lines_->lines) {
      if (!shown.empty()) shown += '\n';
      shown += line;
    }
  }
  // Set after the lock is released, so writers need not wait for the label, and a line logged
  // meanwhile on this thread cannot block on its own mutex.
  text->SetText(std::move(shown));
}

}  // namespace content
