#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/posix_file_system.h"
#include "support/temp_folder.h"

namespace storage_test {

using test::TempFolder;

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

/// Keeps the log lines written while it lives, and keeps them off standard error.
class LogCapture {
 public:
  LogCapture() {
    if (Depth()++ == 0) eng::Log::SetEcho(false);
    sink_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view line) {
      lines_.push_back({level, std::string(line)});
    });
  }
  ~LogCapture() {
    eng::Log::RemoveSink(sink_);
    if (--Depth() == 0) eng::Log::SetEcho(true);
  }
  std::vector<std::string> Lines(eng::LogLevel level) const {
    std::vector<std::string> found;
    for (auto& [lineLevel, text] : lines_) {
      if (lineLevel == level) found.push_back(text);
    }
    return found;
  }
  std::vector<std::string> warnings() const { return Lines(eng::LogLevel::Warning); }
  std::vector<std::string> errors() const { return Lines(eng::LogLevel::Error); }

 private:
  // Captures nest; standard error hears again once the outermost one ends.
  static int& Depth() {
    static int depth = 0;
    return depth;
  }

  int sink_ = 0;
  std::vector<std::pair<eng::LogLevel, std::string>> lines_;
};

/// The steps of a save that can fail.
enum class Step { Open, Write, Fsync, Close, Rename, Remove, FsyncFolder, Count };

inline const char* StepName(Step step) {
  static constexpr std::array names{"open", "write", "fsync", "close", "rename", "remove", "fsync folder"};
  return names[static_cast<int>(step)];
}

/// The device's file system with faults on demand: a step can fail (a write after writing half
/// its bytes, as on a disk that fills up), or every step after a given one can do nothing, as
/// when the process is killed there. Writes may also be cut into small pieces.
class FaultFileSystem : public eng::PosixFileSystem {
 public:
  /// Fails calls `first` to `first + times - 1` (counting from 1) of `step`.
  void FailAt(Step step, int first, std::errc error, int times = 1) {
    fault_ = {step, first, first + times - 1, std::make_error_code(error)};
  }
  void Heal() { fault_ = {}; }
  /// Lets the first `steps` steps happen and no later one.
  void StopAfter(int steps) { stopAfter_ = steps; }
  void CutWritesTo(std::size_t bytes) { writeLimit_ = bytes; }
  int calls(Step step) const { return calls_[static_cast<int>(step)]; }
  int steps() const { return steps_; }

  std::error_code Create(const std::filesystem::path& file, int& handle) override {
    if (auto error = Enter(Step::Open)) return error;
    return PosixFileSystem::Create(file, handle);
  }
  std::error_code Write(int handle, std::string_view data, std::size_t& written) override {
    written = 0;
    if (auto error = Enter(Step::Write)) {
      // A full disk takes what fits before it refuses.
      if (!stopped_) PosixFileSystem::Write(handle, data.substr(0, data.size() / 2), written);
      return error;
    }
    return PosixFileSystem::Write(handle, data.substr(0, writeLimit_), written);
  }
  std::error_code Sync(int handle) override {
    if (auto error = Enter(Step::Fsync)) return error;
    return PosixFileSystem::Sync(handle);
  }
  std::error_code Close(int handle) override {
    // The handle is released even when the step fails.
    auto error = Enter(Step::Close);
    auto closed = PosixFileSystem::Close(handle);
    return error ? error : closed;
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (auto error = Enter(Step::Rename)) return error;
    return PosixFileSystem::Rename(from, to);
  }
  std::error_code Remove(const std::filesystem::path& file) override {
    if (auto error = Enter(Step::Remove)) return error;
    return PosixFileSystem::Remove(file);
  }
  std::error_code SyncFolder(const std::filesystem::path& folder) override {
    if (auto error = Enter(Step::FsyncFolder)) return error;
    return PosixFileSystem::SyncFolder(folder);
  }

 private:
  struct Fault {
    Step step = Step::Count;
    int first = 0;
    int last = 0;
    std::error_code error;
  };

  std::error_code Enter(Step step) {
    int call = ++calls_[static_cast<int>(step)];
    stopped_ = steps_ >= stopAfter_;
    if (stopped_) return std::make_error_code(std::errc::interrupted);
    ++steps_;
    if (step == fault_.step && call >= fault_.first && call <= fault_.last) return fault_.error;
    return {};
  }

  Fault fault_;
  int stopAfter_ = INT_MAX;
  bool stopped_ = false;
  int steps_ = 0;
  std::size_t writeLimit_ = std::string_view::npos;
  std::array<int, static_cast<int>(Step::Count)> calls_{};
};

}  // namespace storage_test
