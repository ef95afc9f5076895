#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace eng {

/// The few file operations the save store performs, each reporting its own failure, so that a
/// test can fail any single step of a save (or stop every step after one, as a kill would).
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// The whole file; `no_such_file_or_directory` when it does not exist.
  virtual std::error_code Read(const std::filesystem::path& file, std::string& contents) = 0;
  virtual bool Exists(const std::filesystem::path& file) = 0;

  /// Creates the file, or empties it, for writing; `handle` is valid until `Close`.
  virtual std::error_code Create(const std::filesystem::path& file, int& handle) = 0;
  /// Writes up to `data.size()` bytes; `written` may be fewer without an error.
  virtual std::error_code Write(int handle, std::string_view data, std::size_t& written) = 0;
  /// Returns once the file's data is on the device.
  virtual std::error_code Sync(int handle) = 0;
  /// Releases the handle even when it reports an error.
  virtual std::error_code Close(int handle) = 0;

  /// Moves `from` over `to` in one step: `to` is the old file or the new one, never neither.
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// Deletes the file; `no_such_file_or_directory` when it does not exist.
  virtual std::error_code Remove(const std::filesystem::path& file) = 0;
  /// Makes the renames inside `folder` last through a power loss.
  virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
};

}  // namespace eng
