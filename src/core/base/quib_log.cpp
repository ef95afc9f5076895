/*
 * Passes errors and exceptions on to the engine log, wrapping error text in a colour tag.
 */
#include "core/base/quib_log.h"

#include "engine/base/log.h"

namespace core {

void QuibLog::LogError(std::string_view system, std::string_view message) {
  LogError(defaultErrorColor, system, message);
}

void QuibLog::LogError(std::string_view color, std::string_view system, std::string_view message) {
  // System Audio with message failed comes out as [Audio] failed inside the tag.
  eng::Log::Error("<color={}>[{}] {}</color>", color, system, message);
}

void QuibLog::LogException(const std::exception_ptr& exception) { eng::LogException("exception", exception); }

}  // namespace core
