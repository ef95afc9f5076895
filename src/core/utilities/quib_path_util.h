#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Relative paths in the application's base folder: the engine's data folder on a device, and
/// the project folder (the parent of the assets folder) inside the editor. A relative path uses
/// "/" between folders. Paths come from callers, so one that could leave the base folder (a ".."
/// segment, an absolute path once one leading "/" is dropped, or a NUL byte) is refused with
/// std::invalid_argument wherever it would reach the file system.
class QuibPathUtil {
 public:
  static constexpr std::string_view FOLDER_SEPARATOR = "/";

  QuibPathUtil() = delete;

  /// Drops one leading "/", then one trailing "/".
  static std::string FixRelativePath(std::string_view path);
  /// The base folder, "/" and the fixed path.
  static std::string ConvertRelativeToAbsolutePath(std::string_view relativePath);
  /// The path's parent folders, shortest first: "a/b/c.txt" gives "a" and "a/b".
  static std::vector<std::string> GetDirectoriesOutOfPath(std::string_view relativePath);

  static bool IsFileExists(std::string_view relativePath);
  static bool IsDirectoryExists(std::string_view relativePath);
  /// The extension with its dot, or nothing.
  static std::string GetExtension(std::string_view relativePath);
  static std::string GetFileName(std::string_view relativePath);
  static std::string GetFileNameWithoutExtension(std::string_view relativePath);
  /// The folder part of the path as written, without turning it into an absolute path.
  static std::string GetDirectoryPath(std::string_view path);
  /// The last segment of the fixed path.
  static std::string GetPathDirectoryName(std::string_view relativePath);
};

}  // namespace core
