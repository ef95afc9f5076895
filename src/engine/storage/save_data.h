#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/file_system.h"
#include "engine/storage/save_file.h"
#include "engine/subsystem.h"

namespace eng {

/// Typed values by key in one flat JSON file in the data folder ("save.json" for the save data,
/// "settings.json" for the engine's stored settings). Changes are written at the end of the
/// frame in which they happen: to a temporary file, synced, then renamed over the old one, with
/// the last good copy kept. A damaged file is set aside and the last good copy is used. A value
/// of another type than asked gives the default and a warning.
///
/// Ints are JSON integers (a stored number beyond the int range reads as the nearest end of it,
/// a whole-valued float as that whole number), floats JSON numbers, strings UTF-8 (bytes that are
/// not UTF-8 become U+FFFD), bools JSON booleans, date-times ISO 8601 texts in UTC
/// ("2024-01-31T23:59:59.123456789Z", see `FormatTime`). A failed write is logged once for each
/// new reason and tried again after a back-off of 30 frames, doubling up to 960.
/// For the main thread only.
class SaveData : public Subsystem {
 public:
  explicit SaveData(std::filesystem::path file);
  /// Reads and writes through `files`, which tests use to fail single steps of a save.
  SaveData(std::filesystem::path file, std::shared_ptr<FileSystem> files);
  ~SaveData() override;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::chrono::system_clock::time_point GetTime(std::string_view key,
                                                std::chrono::system_clock::time_point fallback = {}) const;
  void SetInt(std::string_view key, int value);
  /// A float that is not finite cannot be stored in JSON: it is refused with a warning.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void SetBool(std::string_view key, bool value);
  void SetTime(std::string_view key, std::chrono::system_clock::time_point value);

  /// Writes now if anything changed; false (logged, tried again later) when writing failed.
  bool Save();
  void EndFrame() override;
  /// Going to the background writes at once: the system may end a paused application unseen.
  void Pause(bool paused) override;
  void Quit() override;

  static constexpr int kFirstRetryFrames = 30;
  static constexpr int kLongestRetryFrames = 960;

 private:
  /// The stored value, or null.
  const nlohmann::json* Find(std::string_view key) const;
  /// The stored value when `read` accepts it; otherwise the fallback, with one warning a key.
  template <typename T, typename Read>
  T Get(std::string_view key, T fallback, const char* wanted, Read read) const;
  void Put(std::string_view key, nlohmann::json value);
  bool Write();

  std::shared_ptr<FileSystem> files_;
  SaveFile file_;
  std::string name_;
  nlohmann::json values_;
  bool changed_ = false;
  mutable std::set<std::string, std::less<>> warnedKeys_;
  std::string lastFailure_;
  int retryDelayFrames_ = 0;
  int framesToRetry_ = 0;
};

}  // namespace eng

namespace eng {

/// The engine's stored settings ("settings.json"): the same store, found as its own subsystem.
class StoredSettings : public SaveData {
 public:
  using SaveData::SaveData;
};

}  // namespace eng
