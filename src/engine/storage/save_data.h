#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/subsystem.h"

namespace eng {

/// Typed values by key in one flat JSON file in the data folder ("save.json" for the save data,
/// "settings.json" for the engine's stored settings). Changes are written at the end of the
/// frame in which they happen: to a temporary file, synced, then renamed over the old one, with
/// the last good copy kept. A damaged file is set aside and the last good copy is used. A value
/// of another type than asked gives the default and a warning.
class SaveData : public Subsystem {
 public:
  explicit SaveData(std::filesystem::path file);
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
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void SetBool(std::string_view key, bool value);
  void SetTime(std::string_view key, std::chrono::system_clock::time_point value);

  /// Writes now if anything changed; false (logged, tried again later) when writing failed.
  bool Save();
  void EndFrame() override;
  void Quit() override;

 private:
  struct Store;
  std::unique_ptr<Store> store_;
};

}  // namespace eng

namespace eng {

/// The engine's stored settings ("settings.json"): the same store, found as its own subsystem.
class StoredSettings : public SaveData {
 public:
  using SaveData::SaveData;
};

}  // namespace eng
