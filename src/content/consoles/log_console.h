#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/ui/text/label.h"

namespace content {

/// Shows the latest lines of the engine's log in its label, newest last, warnings in gold and
/// errors in red, each as plain text on one line, cut to `maxLineLength` characters since the
/// interface does not clip. It hears the lines written while it is enabled; a line may come
/// from any thread and shows from the next frame on.
class LogConsole : public eng::Component {
 public:
  // Set by content.
  eng::Ref<eng::ui::Label> text;
  int lineCount = 4;
  int maxLineLength = 60;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  /// Shared with the log's sink, which may outlive a frame of this component.
  struct Lines {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool changed = false;
  };
  static std::string Styled(eng::LogLevel level, std::string_view message, int maxLength);

  std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
  int sink_ = 0;
};

}  // namespace content
