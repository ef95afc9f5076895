#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

namespace eng {
namespace {

struct LogState {
  std::mutex mutex;
  // Lines reach the sinks one at a time, so a sink need not guard itself against threads that
  // log at once, and a removed sink is called no more; recursive, so a sink that logs goes on.
  std::recursive_mutex sinkCalls;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool echo = true;
  std::atomic<int> errors{0};
  std::atomic<int> warnings{0};
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  if (level == LogLevel::Error) state.errors++;
  if (level == LogLevel::Warning) state.warnings++;
  std::lock_guard calls(state.sinkCalls);
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (state.echo) {
      std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
  }
  for (auto& sink : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.emplace_back(state.nextId, std::move(sink));
  return state.nextId++;
}

void Log::RemoveSink(int id) {
  auto& state = State();
  std::lock_guard calls(state.sinkCalls);  // a line being handed to the sink finishes first
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [id](auto& entry) { return entry.first == id; });
}

void Log::SetEcho(bool echo) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

int Log::ErrorCount() { return State().errors; }
int Log::WarningCount() { return State().warnings; }
void Log::ResetCounts() {
  State().errors = 0;
  State().warnings = 0;
}

void LogException(std::string_view where, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error("{}: {}", where, e.what());
  } catch (...) {
    Log::Error("{}: unknown exception", where);
  }
}

}  // namespace eng
