/*
 * Loads a JSON object from the file or its backup, and replaces the file through a temporary one.
 * Load records in currentIsGood_ whether the main file could be read, and Write uses that to
 * decide whether the file may replace the backup. Write then runs in a fixed order: the temporary
 * file is filled, synced and closed, the old file becomes the backup, the new one takes its name,
 * and the folder is synced.
 */
#include "engine/storage/save_file.h"

#include <fmt/format.h>
#include <utf8.h>

#include "engine/base/log.h"
#include "engine/storage/json_input.h"

namespace eng {
namespace {

std::string Failure(std::string_view step, std::error_code error) {
  return fmt::format("{}: {}", step, error.message());
}

bool IsMissing(std::error_code error) { return error == std::errc::no_such_file_or_directory; }

}  // namespace

SaveFile::SaveFile(std::filesystem::path file, FileSystem& files) : file_(std::move(file)), files_(files) {}

std::filesystem::path SaveFile::Sibling(std::string_view suffix) const {
  // Appends to the whole name, "save.json" to "save.json.bak", and stays in the same folder, as a
  // rename cannot cross file systems.
  auto sibling = file_;
  sibling += suffix;
  return sibling;
}

nlohmann::json SaveFile::Load() {
  Reading current = Read(file_);
  currentIsGood_ = current.object.has_value();
  if (current.object) return *current.object;
  Reading backup = Read(backupPath());
  if (!current.missing) {
    SetAside(file_, current, backup.object ? "using its last good copy" : "starting empty");
  } else if (backup.object) {
    // A save stopped between its two renames leaves only the copy.
    Log::Warning("{} is missing; using its last good copy", file_.filename().string());
  }
  // Reached with a good main file never, since Load has returned by then; a missing backup is
  // normal on a first start and is not logged.
  if (!backup.missing && !backup.object) SetAside(backupPath(), backup, "starting empty");
  return backup.object ? *backup.object : nlohmann::json::object();
}

SaveFile::Reading SaveFile::Read(const std::filesystem::path& file) {
  Reading reading;
  std::string text;
  std::error_code error = files_.Read(file, text);
  reading.missing = IsMissing(error);
  // Missing is kept apart from damage: there is nothing to set aside, and Load treats it
  // differently.
  if (reading.missing) return reading;
  if (error) {
    reading.damage = Failure("read", error);
    return reading;
  }
  // Repaired before parsing, because the parser refuses invalid UTF-8 and one bad byte would cost
  // the whole file.
  if (!utf8::is_valid(text.begin(), text.end())) {
    Log::Warning("{} holds bytes that are not UTF-8; they read as U+FFFD", file.filename().string());
    text = utf8::replace_invalid(text);
  }
  try {
    auto stored = ParseJsonInput(text);
    if (stored.is_object()) {
      reading.object = std::move(stored);
    } else {
      reading.damage = fmt::format("a JSON {}, not an object", stored.type_name());
    }
  } catch (const JsonInputError& e) {
    reading.damage = e.what();
  }
  return reading;
}

void SaveFile::SetAside(const std::filesystem::path& file, const Reading& reading, std::string_view outcome) {
  std::filesystem::path aside;
  // Takes the first free number, because a rename would replace an existing file of that name.
  for (int n = 1;; ++n) {
    aside = file;
    aside += fmt::format(".damaged.{}", n);
    if (!files_.Exists(aside)) break;
  }
  std::string name = file.filename().string();
  if (std::error_code error = files_.Rename(file, aside)) {
    Log::Error("{} is damaged ({}) and could not be set aside ({}); {}", name, reading.damage, error.message(),
               outcome);
    return;
  }
  Log::Warning("{} is damaged ({}); set aside as {}; {}", name, reading.damage, aside.filename().string(), outcome);
}

std::optional<std::string> SaveFile::Write(std::string_view text) {
  if (auto failure = WriteTemp(text)) return WithoutTemp(*failure);
  // A file that failed to load must not replace the backup, which may be the only readable copy.
  if (currentIsGood_) {
    std::error_code error = files_.Rename(file_, backupPath());
    // A file removed since the last load or write leaves nothing to back up, so the save goes on.
    if (error && !IsMissing(error)) return WithoutTemp(Failure("rename", error));
    currentIsGood_ = false;  // until the new file takes its place
  }
  if (std::error_code error = files_.Rename(tempPath(), file_)) return WithoutTemp(Failure("rename", error));
  currentIsGood_ = true;
  // By now the new file is in place and the temporary name is gone, so there is nothing to clean
  // up; the failure only says that the renames may not survive a power loss.
  if (std::error_code error = files_.SyncFolder(file_.parent_path())) return Failure("fsync folder", error);
  return std::nullopt;
}

std::string SaveFile::WithoutTemp(std::string failure) {
  std::error_code error = files_.Remove(tempPath());
  if (error && !IsMissing(error)) {
    failure += fmt::format("; {} stays: {}", tempPath().filename().string(), error.message());
  }
  return failure;
}

std::optional<std::string> SaveFile::WriteTemp(std::string_view text) {
  int handle = -1;
  if (std::error_code error = files_.Create(tempPath(), handle)) return Failure("open", error);
  std::optional<std::string> failure;
  // Each pass drops what was taken: of 10 bytes with 4 written, the next pass offers the last 6.
  while (!text.empty() && !failure) {
    std::size_t written = 0;
    std::error_code error = files_.Write(handle, text, written);
    // Success with no progress would loop forever, so it counts as an I/O error.
    if (!error && written == 0) error = std::make_error_code(std::errc::io_error);
    if (error) failure = Failure("write", error);
    text.remove_prefix(written);
  }
  if (!failure) {
    if (std::error_code error = files_.Sync(handle)) failure = Failure("fsync", error);
  }
  // Closes after a failure too, so the handle does not leak; the earlier failure is the one
  // reported.
  std::error_code closed = files_.Close(handle);
  if (!failure && closed) failure = Failure("close", closed);
  return failure;
}

}  // namespace eng
