#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

/// File and folder operations on relative paths in the base folder (see `QuibPathUtil`). Every
/// write first creates the missing folders above its path. Texts are UTF-8 and written as they
/// stand. The file system's failures reach the caller as std::filesystem::filesystem_error, and a
/// refused path as std::invalid_argument before anything is touched. Only `Read`, `ReadAllLines`,
/// `DeleteFile` and `CopyFile` look whether their file exists first.
class QuibFilesUtil {
 public:
  QuibFilesUtil() = delete;

  /// `QuibPathUtil::FixRelativePath`, creating the path's missing parent folders when asked.
  static std::string FixRelativePath(std::string_view path, bool createFolders);
  static void CreatePathFolders(std::string_view relativePath);

  /// Creates the file empty, or empties it.
  static void CreateFile(std::string_view path);
  /// Replaces the file with the contents.
  static void Write(std::string_view path, std::string_view contents);
  /// Replaces the file with the lines, each ended by "\n".
  static void WriteAllLines(std::string_view path, const std::vector<std::string>& lines);
  /// The whole file without a leading byte-order mark; nothing when there is no such file.
  static std::string Read(std::string_view path);
  /// The file's lines, ended by "\n", "\r\n" or "\r"; none when there is no such file.
  static std::vector<std::string> ReadAllLines(std::string_view path);
  static void DeleteFile(std::string_view path);

  static bool IsFileExists(std::string_view path);
  static bool IsDirectoryExists(std::string_view path);

  /// Copies over an existing destination; does nothing when the source is no file or when both
  /// name the same file.
  static void CopyFile(std::string_view source, std::string_view destination);
  /// Copies the source folder's whole tree into the destination folder, replacing files there.
  /// A destination inside the source is left out of what is copied, so copying a folder into
  /// one of its own subfolders copies it once.
  static void CopyDirectory(std::string_view source, std::string_view destination);
  /// Creates the folder and any missing folders above it.
  static void CreateDirectory(std::string_view path);
  /// Deletes the folder with everything in it; fails when there is no such folder.
  static void DeleteDirectory(std::string_view path);
  /// The absolute paths of the folder's direct subfolders, in name order.
  static std::vector<std::string> GetDirectories(std::string_view path);
};

}  // namespace core
