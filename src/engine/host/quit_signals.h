#pragma once

namespace eng {

/// While one lives, SIGINT and SIGTERM ask the application to quit instead of ending the
/// process: the handler only sets a flag, which the host loop reads between frames and answers
/// with the ordinary quit path. The previous handlers come back when it goes.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  /// A quit signal arrived since this was made.
  static bool raised();

 private:
  bool owner_ = false;  // only the first of nested ones installs and restores
};

}  // namespace eng
