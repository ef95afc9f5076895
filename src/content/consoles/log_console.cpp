#include "content/consoles/log_console.h"

#include <algorithm>

#include "content/palette.h"
#include "packages/device_tools/fps/color_helper.h"

namespace content {

std::string LogConsole::Styled(eng::LogLevel level, std::string_view message) {
  // One line a message, however many it has.
  std::string line(message.substr(0, message.find('\n')));
  switch (level) {
    case eng::LogLevel::Info: return line;
    case eng::LogLevel::Warning: return pkg::ColorHelper::ColorText(line, palette::kGold);
    case eng::LogLevel::Error: return pkg::ColorHelper::ColorText(line, palette::kRival);
  }
  return line;
}

void LogConsole::OnEnable() {
  const int keep = std::max(lineCount, 1);
  sink_ = eng::Log::AddSink([lines = lines_, keep](eng::LogLevel level, std::string_view message) {
    std::lock_guard lock(lines->mutex);
    lines->lines.push_back(Styled(level, message));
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
    if (!lines_->changed) return;
    lines_->changed = false;
    for (const std::string& line : lines_->lines) {
      if (!shown.empty()) shown += '\n';
      shown += line;
    }
  }
  text->SetText(std::move(shown));
}

}  // namespace content
