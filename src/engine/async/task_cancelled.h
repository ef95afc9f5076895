#pragma once

#include <stdexcept>

namespace eng {

/// Raised inside a task that awaited another task whose owner died before it finished.
class TaskCancelled : public std::runtime_error {
 public:
  TaskCancelled() : std::runtime_error("task cancelled: its owner is gone") {}
};

}  // namespace eng
