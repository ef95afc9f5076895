#pragma once

#include "engine/storage/file_system.h"

namespace eng {

/// The file system of the device, through the POSIX calls (open, write, fsync, close, rename, unlink).
class PosixFileSystem : public FileSystem {
 public:
  std::error_code Read(const std::filesystem::path& file, std::string& contents) override;
  bool Exists(const std::filesystem::path& file) override;
  std::error_code Create(const std::filesystem::path& file, int& handle) override;
  std::error_code Write(int handle, std::string_view data, std::size_t& written) override;
  std::error_code Sync(int handle) override;
  std::error_code Close(int handle) override;
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Remove(const std::filesystem::path& file) override;
  std::error_code SyncFolder(const std::filesystem::path& folder) override;
};

}  // namespace eng
