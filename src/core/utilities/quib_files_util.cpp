/*
 * Runs file and folder operations under the base folder, each starting from a path that
 * `QuibPathUtil` checks and makes absolute. What writes a file first calls `Prepare` for the
 * missing parent folders, then `WriteWhole` or a copy. `Check` turns the error codes of the
 * engine's file system into exceptions, while `std::filesystem` calls made without an error code
 * throw by themselves.
 */
#include "core/utilities/quib_files_util.h"

#include <utf8.h>

#include <algorithm>
#include <filesystem>

#include "core/utilities/quib_path_util.h"
#include "engine/storage/posix_file_system.h"

namespace core {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code error, const char* what, const std::string& file) {
  if (error) throw fs::filesystem_error(what, file, error);
}

// Fixes the path, creates the folders above it and returns it as an absolute path. The whole path
// is checked before any folder is made, so a refused path leaves nothing behind.
std::string Prepare(std::string_view path) {
  std::string absolute = QuibPathUtil::ConvertRelativeToAbsolutePath(path);
  QuibFilesUtil::CreatePathFolders(path);
  return absolute;
}

// An empty view skips the loop, so the file is only created and closed, which is what `CreateFile`
// relies on.
void WriteWhole(const std::string& file, std::string_view bytes) {
  eng::PosixFileSystem files;
  int handle = -1;
  Check(files.Create(file, handle), "cannot create file", file);
  std::error_code error;
  // One write may take only part of the bytes: if 4 of 10 are taken, the next turn offers the
  // remaining 6.
  while (!bytes.empty() && !error) {
    std::size_t written = 0;
    error = files.Write(handle, bytes, written);
    // A write that reports success but takes nothing would repeat forever, so it counts as an I/O
    // error.
    if (!error && written == 0) error = std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(written);
  }
  // The handle is closed after a failed write too. The write error is reported first; a failure in
  // closing counts when the write succeeded.
  std::error_code closed = files.Close(handle);
  Check(error ? error : closed, "cannot write file", file);
}

}  // namespace

std::string QuibFilesUtil::FixRelativePath(std::string_view path, bool createFolders) {
  std::string fixed = QuibPathUtil::FixRelativePath(path);
  if (createFolders) CreatePathFolders(fixed);
  return fixed;
}

void QuibFilesUtil::CreatePathFolders(std::string_view relativePath) {
  std::string fixed = QuibPathUtil::FixRelativePath(relativePath);
  // Called only for its check: it throws on a refused path before the loop makes the first folder.
  QuibPathUtil::ConvertRelativeToAbsolutePath(fixed);
  // The last segment is never created, so "a/b/c.txt" makes "a" and "a/b". The shortest comes
  // first because `create_directory` adds one level and needs the parent to exist.
  for (const std::string& folder : QuibPathUtil::GetDirectoriesOutOfPath(fixed)) {
    if (!QuibPathUtil::IsDirectoryExists(folder))
      fs::create_directory(QuibPathUtil::ConvertRelativeToAbsolutePath(folder));
  }
}

void QuibFilesUtil::CreateFile(std::string_view path) { WriteWhole(Prepare(path), {}); }

void QuibFilesUtil::Write(std::string_view path, std::string_view contents) { WriteWhole(Prepare(path), contents); }

void QuibFilesUtil::WriteAllLines(std::string_view path, const std::vector<std::string>& lines) {
  std::string contents;
  for (const std::string& line : lines) contents += line + '\n';
  Write(path, contents);
}

std::string QuibFilesUtil::Read(std::string_view path) {
  std::string file = QuibPathUtil::ConvertRelativeToAbsolutePath(path);
  std::error_code ignored;
  // An error while looking counts as no file, so an empty result can mean a missing file or an
  // empty one.
  if (!fs::is_regular_file(file, ignored)) return {};
  std::string contents;
  Check(eng::PosixFileSystem().Read(file, contents), "cannot read file", file);
  if (utf8::starts_with_bom(contents.begin(), contents.end())) contents.erase(0, sizeof utf8::bom);
  return contents;
}

std::vector<std::string> QuibFilesUtil::ReadAllLines(std::string_view path) {
  std::string text = Read(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n' && text[at] != '\r') continue;
    lines.push_back(text.substr(start, at - start));
    // A "\r\n" pair is one break: without this skip "a\r\nb" would give an empty line between "a"
    // and "b".
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    start = at + 1;
  }
  // Text after the last break is still a line, but a final break adds none, so "a\nb\n" gives two
  // lines.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

void QuibFilesUtil::DeleteFile(std::string_view path) {
  std::string file = QuibPathUtil::ConvertRelativeToAbsolutePath(path);
  std::error_code ignored;
  if (fs::is_regular_file(file, ignored)) fs::remove(file);
}

bool QuibFilesUtil::IsFileExists(std::string_view path) { return QuibPathUtil::IsFileExists(path); }

bool QuibFilesUtil::IsDirectoryExists(std::string_view path) { return QuibPathUtil::IsDirectoryExists(path); }

void QuibFilesUtil::CopyFile(std::string_view source, std::string_view destination) {
  std::string from = QuibPathUtil::ConvertRelativeToAbsolutePath(source);
  std::string to = QuibPathUtil::ConvertRelativeToAbsolutePath(destination);
  std::error_code ignored;
  // Tested before any folder is made, so a missing source creates nothing at the destination.
  if (source == destination || !fs::is_regular_file(from, ignored)) return;
  Prepare(destination);
  // Copying a file onto itself under another name would fail or empty it.
  if (fs::exists(to) && fs::equivalent(from, to)) return;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void QuibFilesUtil::CopyDirectory(std::string_view source, std::string_view destination) {
  fs::path from = QuibPathUtil::ConvertRelativeToAbsolutePath(source);
  fs::path to = QuibPathUtil::ConvertRelativeToAbsolutePath(destination);
  CreatePathFolders(source);
  CreatePathFolders(destination);
  // `CreatePathFolders` stops above the last segment, so the destination itself is made here; the
  // `equivalent` tests below need it to exist.
  fs::create_directory(to);
  if (fs::equivalent(from, to)) return;

  // The tree is listed whole before anything is copied, and a destination inside the source is
  // left out, so the copy never walks into what it writes.
  std::vector<fs::path> folders, files;
  for (auto entry = fs::recursive_directory_iterator(from); entry != fs::recursive_directory_iterator(); ++entry) {
    if (entry->is_directory()) {
      if (fs::equivalent(entry->path(), to)) {
        // Keeps the iterator out of the destination: copying "a" into "a/b" takes "a/x" to "a/b/x"
        // and skips all of "a/b".
        entry.disable_recursion_pending();
        continue;
      }
      folders.push_back(entry->path());
    } else if (entry->is_regular_file()) {
      files.push_back(entry->path());
    }
  }
  // Each copy lies at the same place under the destination as its original under the source.
  for (const fs::path& folder : folders) fs::create_directories(to / folder.lexically_relative(from));
  for (const fs::path& file : files) {
    fs::copy_file(file, to / file.lexically_relative(from), fs::copy_options::overwrite_existing);
  }
}

void QuibFilesUtil::CreateDirectory(std::string_view path) { fs::create_directory(Prepare(path)); }

void QuibFilesUtil::DeleteDirectory(std::string_view path) {
  std::string folder = QuibPathUtil::ConvertRelativeToAbsolutePath(path);
  // `remove_all` would accept a missing path silently and would delete a plain file, so both are
  // turned away first.
  if (!fs::is_directory(folder)) {
    auto reason = fs::exists(folder) ? std::errc::not_a_directory : std::errc::no_such_file_or_directory;
    throw fs::filesystem_error("cannot delete folder", folder, std::make_error_code(reason));
  }
  fs::remove_all(folder);
}

std::vector<std::string> QuibFilesUtil::GetDirectories(std::string_view path) {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(QuibPathUtil::ConvertRelativeToAbsolutePath(path))) {
    if (entry.is_directory()) folders.push_back(entry.path().string());
  }
  // Directory iteration has no fixed order. The sort compares bytes, so "B" comes before "a".
  std::sort(folders.begin(), folders.end());
  return folders;
}

}  // namespace core
