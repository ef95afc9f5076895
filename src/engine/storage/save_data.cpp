/*
 * Keeps the values in one JSON object in memory, loaded by the constructor and written back whole.
 * Getters go through Get, which looks the key up and lets a small reader function accept or refuse
 * the stored type. Setters end in Put, which sets changed_ only for a real difference. EndFrame,
 * Save, Pause and Quit all lead to Write while changed_ is set, and a failed write leaves it set,
 * so the data is tried again.
 */
#include "engine/storage/save_data.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/log.h"
#include "engine/storage/posix_file_system.h"
#include "engine/storage/time_text.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Keys and strings pass through here before they are stored, because dump() throws on a string
// that is not valid UTF-8.
std::string ValidUtf8(std::string_view text) {
  if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
  return utf8::replace_invalid(std::string(text));
}

// Out-of-range numbers clamp and fractions are refused: 3000000000 reads as 2147483647, 2.0 as 2,
// and 2.5 gives nullopt.
std::optional<int> ReadInt(const Json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Tested first because is_number_integer() is also true for unsigned values, and one above the
  // int64 range would turn negative there.
  if (value.is_number_unsigned()) {
    return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kMax));
  }
  if (value.is_number_integer()) {
    return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), kMin, kMax));
  }
  if (value.is_number_float()) {
    double number = value.get<double>();
    if (!(std::trunc(number) == number)) return std::nullopt;  // a fraction (or not a number)
    // Both ends are tested before the cast, which is undefined for a double outside the int range;
    // infinities end here too.
    if (number <= kMin) return kMin;
    if (number >= kMax) return kMax;
    return static_cast<int>(number);
  }
  return std::nullopt;
}

std::optional<float> ReadFloat(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  double number = value.get<double>();
  if (std::isnan(number)) return std::nullopt;
  // Converting a double beyond the float range is undefined, so it is clamped first.
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(number, -kMax, kMax));
}

// The double with the float's shortest decimal form, so that the file reads "0.1" and not
// "0.10000000149011612", when it reads back to the same float; otherwise the exact value.
double Widen(float value) {
  // For 0.1f the text is "0.1", which parses to the double 0.1 and narrows back to the same float,
  // so 0.1 is stored.
  char text[32];
  auto end = fmt::format_to_n(text, sizeof text, "{}", value).out;
  double shortest = 0;
  auto parsed = std::from_chars(text, end, shortest);
  if (parsed.ec == std::errc{} && static_cast<float>(shortest) == value) return shortest;
  return value;
}

}  // namespace

SaveData::SaveData(std::filesystem::path file) : SaveData(std::move(file), std::make_shared<PosixFileSystem>()) {}

// files_ is declared before file_, which keeps a reference to the object it owns, and name_ reads
// file_; the member order in the class must stay so.
SaveData::SaveData(std::filesystem::path file, std::shared_ptr<FileSystem> files)
    : files_(std::move(files)), file_(std::move(file), *files_), name_(file_.path().filename().string()) {
  // changed_ stays false here, so a recovered copy or an empty start is not written until a value
  // changes.
  values_ = file_.Load();
}

SaveData::~SaveData() = default;

const Json* SaveData::Find(std::string_view key) const {
  // Stored keys are valid UTF-8, so a valid key is looked up without a copy and only an invalid
  // one is repaired first.
  auto found = utf8::is_valid(key.begin(), key.end()) ? values_.find(key) : values_.find(ValidUtf8(key));
  return found == values_.end() ? nullptr : &*found;
}

template <typename T, typename Read>
T SaveData::Get(std::string_view key, T fallback, const char* wanted, Read read) const {
  const Json* value = Find(key);
  if (!value) return fallback;
  if (std::optional<T> typed = read(*value)) return *typed;
  // insert() reports true only for a key not yet in the set, which limits the warning to the first
  // mismatch until Put or a delete clears the key.
  if (warnedKeys_.insert(ValidUtf8(key)).second) {
    Log::Warning("{}: \"{}\" holds a {}, not {}; using the default", name_, ValidUtf8(key), value->type_name(), wanted);
  }
  return fallback;
}

bool SaveData::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int SaveData::GetInt(std::string_view key, int fallback) const { return Get(key, fallback, "an int", ReadInt); }

float SaveData::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback, "a float", ReadFloat);
}

std::string SaveData::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback), "a string", [](const Json& value) -> std::optional<std::string> {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
  });
}

bool SaveData::GetBool(std::string_view key, bool fallback) const {
  return Get(key, fallback, "a bool", [](const Json& value) -> std::optional<bool> {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
  });
}

std::chrono::system_clock::time_point SaveData::GetTime(std::string_view key,
                                                        std::chrono::system_clock::time_point fallback) const {
  return Get(key, fallback, "a date-time",
             [](const Json& value) -> std::optional<std::chrono::system_clock::time_point> {
               if (!value.is_string()) return std::nullopt;
               return ParseTime(value.get_ref<const std::string&>());
             });
}

void SaveData::Put(std::string_view key, Json value) {
  std::string name = ValidUtf8(key);
  auto found = values_.find(name);
  // The library compares 1 and 1.0 as equal, so the types are compared too; otherwise SetFloat of
  // 1 over a stored int 1 would be dropped.
  if (found != values_.end() && found->type() == value.type() && *found == value) return;
  warnedKeys_.erase(name);
  values_[std::move(name)] = std::move(value);
  changed_ = true;
}

void SaveData::SetInt(std::string_view key, int value) { Put(key, value); }

void SaveData::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Log::Warning("{}: \"{}\" not set: {} cannot be stored", name_, ValidUtf8(key), value);
    return;
  }
  Put(key, Widen(value));
}

void SaveData::SetString(std::string_view key, std::string_view value) { Put(key, ValidUtf8(value)); }

void SaveData::SetBool(std::string_view key, bool value) { Put(key, value); }

void SaveData::SetTime(std::string_view key, std::chrono::system_clock::time_point value) {
  Put(key, FormatTime(value));
}

void SaveData::DeleteKey(std::string_view key) {
  std::string name = ValidUtf8(key);
  if (values_.erase(name) == 0) return;
  warnedKeys_.erase(name);
  changed_ = true;
}

void SaveData::DeleteAll() {
  warnedKeys_.clear();
  if (values_.empty()) return;
  values_ = Json::object();
  changed_ = true;
}

// Does not look at framesToRetry_, so an explicit save, a pause or a quit tries at once even
// during a back-off.
bool SaveData::Save() { return !changed_ || Write(); }

void SaveData::EndFrame() {
  if (!changed_) return;
  // With 30 frames to wait, 29 calls return here and the 30th counts down to 0 and writes; 0 from
  // the start means no back-off.
  if (framesToRetry_ > 0 && --framesToRetry_ > 0) return;
  Write();
}

void SaveData::Pause(bool paused) {
  if (paused) Save();
}

void SaveData::Quit() { Save(); }

bool SaveData::Write() {
  std::optional<std::string> failure = file_.Write(values_.dump(2) + "\n");
  if (!failure) {
    changed_ = false;
    retryDelayFrames_ = framesToRetry_ = 0;
    if (!lastFailure_.empty()) Log::Info("{} written again", name_);
    lastFailure_.clear();
    return true;
  }
  // The same reason again is not logged again: a full disk would otherwise fill the log.
  if (*failure != lastFailure_) Log::Error("could not write {}: {}", name_, *failure);
  lastFailure_ = *failure;
  // The first failure gives clamp(0, 30, 960) = 30, later ones 60, 120, 240, 480 and 960, where it
  // stays until a write succeeds.
  retryDelayFrames_ = std::clamp(retryDelayFrames_ * 2, kFirstRetryFrames, kLongestRetryFrames);
  framesToRetry_ = retryDelayFrames_;
  return false;
}

}  // namespace eng
