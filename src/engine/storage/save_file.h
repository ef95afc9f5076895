#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/file_system.h"

namespace eng {

/// One JSON object on disk, replaced whole so that a kill or a full disk at any moment leaves
/// either the old file or the new one. A write goes to "<name>.tmp", which is synced, closed and
/// renamed over "<name>" once the previous good file has become "<name>.bak". A file that does not
/// read as a JSON object is set aside as "<name>.damaged.N" (never overwritten) and the copy is
/// read in its place.
class SaveFile {
 public:
  SaveFile(std::filesystem::path file, FileSystem& files);

  /// The stored object: the file's, else its last good copy's, else an empty one. Logs one
  /// warning for each file it sets aside or stands in for.
  nlohmann::json Load();
  /// Replaces the file with `text`. On failure returns the step and its reason ("fsync: No space
  /// left on device"); the file then still reads as before or as `text`, and no "<name>.tmp" is left.
  std::optional<std::string> Write(std::string_view text);

  const std::filesystem::path& path() const { return file_; }
  std::filesystem::path backupPath() const { return Sibling(".bak"); }
  std::filesystem::path tempPath() const { return Sibling(".tmp"); }

 private:
  std::filesystem::path Sibling(std::string_view suffix) const;
  /// What reading one file found: its object, or why it has none.
  struct Reading {
    std::optional<nlohmann::json> object;
    bool missing = false;
    std::string damage;
  };
  Reading Read(const std::filesystem::path& file);
  void SetAside(const std::filesystem::path& file, const Reading& reading, std::string_view outcome);
  std::optional<std::string> WriteTemp(std::string_view text);
  /// Removes the temporary file of a write that failed, so that a full disk is not left fuller,
  /// and returns the failure.
  std::string WithoutTemp(std::string failure);

  std::filesystem::path file_;
  FileSystem& files_;
  // Whether the file on disk is one we read or wrote whole, and may become the last good copy.
  bool currentIsGood_ = false;
};

}  // namespace eng
