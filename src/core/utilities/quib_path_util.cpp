/*
 * Maps relative paths onto the engine's base folder and takes them apart as text.
 * `ConvertRelativeToAbsolutePath` fixes a path, checks it and joins it to the base folder, which
 * is read from the engine's configuration on each call. Members that go through it throw on a
 * refused path; those that only handle the text do not check.
 */
#include "core/utilities/quib_path_util.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "engine/engine.h"

namespace core {
namespace {

namespace fs = std::filesystem;

// Refuses what would name a place outside the base folder once joined to it.
void CheckInsideBase(std::string_view fixed) {
  auto refuse = [&](std::string_view why) {
    throw std::invalid_argument(fmt::format("path \"{}\" is refused: {}", fixed, why));
  };
  // System calls end a path at the first NUL, so the name opened would differ from the one
  // checked.
  if (fixed.find('\0') != std::string_view::npos) refuse("it holds a NUL byte");
  if (fixed.starts_with('/')) refuse("it is absolute");
  // Compares whole segments, so "a/../b" is refused and "a..b" passes. With no "/" left `end` is
  // the size, and the next `start` lies past it and ends the loop.
  for (std::size_t start = 0; start <= fixed.size();) {
    std::size_t end = std::min(fixed.find('/', start), fixed.size());
    if (fixed.substr(start, end - start) == "..") refuse("it holds a \"..\" segment");
    start = end + 1;
  }
}

// The engine's data folder, or inside the editor the folder that holds the assets folder.
std::string BaseFolder() {
  const auto& config = eng::Engine::Current().config();
  fs::path base = config.dataDir;
  if (config.platform == eng::PlatformKind::Editor) {
    fs::path assets = config.assetsDir.lexically_normal();
    // A trailing "/" leaves an empty file name: "/p/assets/" takes one step up to "/p/assets" and
    // another to "/p", while "/p/assets" takes one.
    base = (assets.has_filename() ? assets : assets.parent_path()).parent_path();
  }
  std::string text = base.string();
  // An empty base would place "a.txt" at the root of the file system.
  if (text.empty()) throw std::logic_error("the engine has no data folder for relative paths");
  while (text.size() > 1 && text.ends_with('/')) text.pop_back();
  return text;
}

}  // namespace

std::string QuibPathUtil::FixRelativePath(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  if (path.ends_with('/')) path.remove_suffix(1);
  return std::string(path);
}

std::string QuibPathUtil::ConvertRelativeToAbsolutePath(std::string_view relativePath) {
  std::string fixed = FixRelativePath(relativePath);
  CheckInsideBase(fixed);
  return BaseFolder() + std::string(FOLDER_SEPARATOR) + fixed;
}

std::vector<std::string> QuibPathUtil::GetDirectoriesOutOfPath(std::string_view relativePath) {
  std::vector<std::string> folders;
  // Every "/" ends a folder, so a leading one would give an empty first entry; `CreatePathFolders`
  // passes a fixed path.
  for (std::size_t at = relativePath.find('/'); at != std::string_view::npos; at = relativePath.find('/', at + 1)) {
    folders.emplace_back(relativePath.substr(0, at));
  }
  return folders;
}

bool QuibPathUtil::IsFileExists(std::string_view relativePath) {
  std::error_code ignored;
  // The error code covers only the lookup, which then answers false; a refused path still throws.
  return fs::is_regular_file(ConvertRelativeToAbsolutePath(relativePath), ignored);
}

bool QuibPathUtil::IsDirectoryExists(std::string_view relativePath) {
  std::error_code ignored;
  return fs::is_directory(ConvertRelativeToAbsolutePath(relativePath), ignored);
}

std::string QuibPathUtil::GetExtension(std::string_view relativePath) {
  return fs::path(ConvertRelativeToAbsolutePath(relativePath)).extension().string();
}

std::string QuibPathUtil::GetFileName(std::string_view relativePath) {
  return fs::path(ConvertRelativeToAbsolutePath(relativePath)).filename().string();
}

std::string QuibPathUtil::GetFileNameWithoutExtension(std::string_view relativePath) {
  // Only the last extension goes: "a.tar.gz" gives "a.tar".
  return fs::path(ConvertRelativeToAbsolutePath(relativePath)).stem().string();
}

std::string QuibPathUtil::GetDirectoryPath(std::string_view path) { return fs::path(path).parent_path().string(); }

std::string QuibPathUtil::GetPathDirectoryName(std::string_view relativePath) {
  std::string fixed = FixRelativePath(relativePath);
  std::size_t last = fixed.rfind('/');
  return last == std::string::npos ? fixed : fixed.substr(last + 1);
}

}  // namespace core
