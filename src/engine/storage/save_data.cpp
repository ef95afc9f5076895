// A plain stand-in for the save data until the storage subsystem lands: values live in one
// JSON object and are written to the file, through a temporary file, when they change.
#include "engine/storage/save_data.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace eng {

struct SaveData::Store {
  std::filesystem::path file;
  nlohmann::json values = nlohmann::json::object();
  bool dirty = false;
};

SaveData::SaveData(std::filesystem::path file) : store_(std::make_unique<Store>()) {
  store_->file = std::move(file);
  std::ifstream in(store_->file);
  if (!in) return;
  try {
    store_->values = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception&) {
    Log::Warning("{} is damaged; starting empty", store_->file.string());
  }
  if (!store_->values.is_object()) store_->values = nlohmann::json::object();
}

SaveData::~SaveData() = default;

bool SaveData::HasKey(std::string_view key) const { return store_->values.contains(key); }
void SaveData::DeleteKey(std::string_view key) {
  store_->values.erase(std::string(key));
  store_->dirty = true;
}
void SaveData::DeleteAll() {
  store_->values = nlohmann::json::object();
  store_->dirty = true;
}

namespace {
template <typename T, typename Check>
T Read(const nlohmann::json& values, std::string_view key, T fallback, Check check) {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (!check(*it)) {
    Log::Warning("save data '{}' has another type than asked; using the default", key);
    return fallback;
  }
  return it->template get<T>();
}
}  // namespace

int SaveData::GetInt(std::string_view key, int fallback) const {
  return Read(store_->values, key, fallback, [](auto& v) { return v.is_number_integer(); });
}
float SaveData::GetFloat(std::string_view key, float fallback) const {
  return Read(store_->values, key, fallback, [](auto& v) { return v.is_number(); });
}
std::string SaveData::GetString(std::string_view key, std::string_view fallback) const {
  return Read(store_->values, key, std::string(fallback), [](auto& v) { return v.is_string(); });
}
bool SaveData::GetBool(std::string_view key, bool fallback) const {
  return Read(store_->values, key, fallback, [](auto& v) { return v.is_boolean(); });
}
std::chrono::system_clock::time_point SaveData::GetTime(std::string_view key,
                                                        std::chrono::system_clock::time_point fallback) const {
  auto seconds = Read<std::int64_t>(store_->values, key, -1, [](auto& v) { return v.is_number_integer(); });
  return seconds < 0 ? fallback : std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

void SaveData::SetInt(std::string_view key, int value) {
  store_->values[std::string(key)] = value;
  store_->dirty = true;
}
void SaveData::SetFloat(std::string_view key, float value) {
  store_->values[std::string(key)] = value;
  store_->dirty = true;
}
void SaveData::SetString(std::string_view key, std::string_view value) {
  store_->values[std::string(key)] = std::string(value);
  store_->dirty = true;
}
void SaveData::SetBool(std::string_view key, bool value) {
  store_->values[std::string(key)] = value;
  store_->dirty = true;
}
void SaveData::SetTime(std::string_view key, std::chrono::system_clock::time_point value) {
  store_->values[std::string(key)] = std::chrono::duration_cast<std::chrono::seconds>(value.time_since_epoch()).count();
  store_->dirty = true;
}

bool SaveData::Save() {
  if (!store_->dirty || store_->file.empty()) return true;
  auto temporary = store_->file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << store_->values.dump(2);
    if (!out) {
      Log::Error("could not write {}", temporary.string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, store_->file, error);
  if (error) {
    Log::Error("could not replace {}: {}", store_->file.string(), error.message());
    return false;
  }
  store_->dirty = false;
  return true;
}

void SaveData::EndFrame() { Save(); }
void SaveData::Quit() { Save(); }

}  // namespace eng
