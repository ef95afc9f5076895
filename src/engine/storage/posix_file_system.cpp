/*
 * Carries out file operations through POSIX calls and returns errno as an error code, where an
 * empty code means success. The descriptor that Create opens is the handle for Write, Sync and
 * Close, and the caller has to close it; Read and SyncFolder open and close their own.
 */
#include "engine/storage/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace eng {
namespace {

// Has to run right after the failed call, since a later one may change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Retries a call that a signal interrupted before it did anything.
template <typename Call>
auto Retrying(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace

// A read that fails partway leaves the bytes got so far in `contents`, so callers must go by the
// returned error.
std::error_code PosixFileSystem::Read(const std::filesystem::path& file, std::string& contents) {
  contents.clear();
  int fd = Retrying([&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC); });
  if (fd < 0) return LastError();
  char buffer[16384];
  std::error_code error;
  for (;;) {
    ssize_t got = Retrying([&] { return ::read(fd, buffer, sizeof buffer); });
    if (got < 0) {
      // Taken before the close below, which can overwrite errno.
      error = LastError();
      break;
    }
    if (got == 0) break;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return error;
}

// lstat does not follow links, so a dangling link counts as existing.
bool PosixFileSystem::Exists(const std::filesystem::path& file) {
  struct stat info {};
  return ::lstat(file.c_str(), &info) == 0;
}

std::error_code PosixFileSystem::Create(const std::filesystem::path& file, int& handle) {
  handle = Retrying([&] { return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); });
  return handle < 0 ? LastError() : std::error_code{};
}

// A call may take fewer bytes than offered and still succeed; `written` tells the caller where to
// go on.
std::error_code PosixFileSystem::Write(int handle, std::string_view data, std::size_t& written) {
  written = 0;
  ssize_t done = Retrying([&] { return ::write(handle, data.data(), data.size()); });
  if (done < 0) return LastError();
  written = static_cast<std::size_t>(done);
  return {};
}

std::error_code PosixFileSystem::Sync(int handle) {
  return Retrying([&] { return ::fsync(handle); }) < 0 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::Close(int handle) {
  // Linux releases the descriptor even when close fails, so it is never retried.
  return ::close(handle) < 0 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) < 0 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::Remove(const std::filesystem::path& file) {
  return ::unlink(file.c_str()) < 0 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::SyncFolder(const std::filesystem::path& folder) {
  // The parent path of a bare name such as "save.json" is empty, and open refuses an empty name.
  const auto& name = folder.empty() ? std::filesystem::path(".") : folder;
  int fd = Retrying([&] { return ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return LastError();
  std::error_code error;
  if (Retrying([&] { return ::fsync(fd); }) < 0) error = LastError();
  ::close(fd);
  return error;
}

}  // namespace eng
