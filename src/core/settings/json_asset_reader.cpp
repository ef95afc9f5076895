/*
 * Parses a settings file into a JSON tree that stays unchanged, then hands out one typed value per
 * call. Each getter goes through `Find`, which notes the key before looking it up, and ends in one
 * of three ways: the default for an absent key, the converted value, or `Fail`. `Finish` compares
 * the file's keys with those noted, so it has to run after the last getter.
 */
#include "core/settings/json_asset_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/engine.h"
#include "engine/scene/template.h"
#include "engine/storage/json_input.h"

namespace core {
namespace {

// An unreadable file and malformed JSON both leave as `AssetError`, so callers have one type to
// catch. Binary mode gives the parser the file's bytes without line-end translation.
nlohmann::json ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(fmt::format("{}: cannot be read: expected a JSON settings file", file.string()));
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    return eng::ParseJsonInput(text);
  } catch (const eng::JsonInputError& e) {
    throw AssetError(fmt::format("{}: not valid JSON ({}): expected a JSON object", file.string(), e.what()));
  }
}

// Expects a value of an integer kind, which `Int` has tested. Values stored as unsigned are
// compared as unsigned, since 18446744073709551615 read as signed would become -1 and pass.
// 2147483647 fits, 2147483648 does not.
bool FitsInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

JsonAssetReader::JsonAssetReader(const std::filesystem::path& file) : JsonAssetReader(file.string(), ReadFile(file)) {}

JsonAssetReader::JsonAssetReader(std::string fileName, nlohmann::json root)
    : fileName_(std::move(fileName)), root_(std::move(root)) {
  // `Finish` depends on this: its iterator's `key()` exists only for objects.
  if (!root_.is_object()) throw AssetError(fmt::format("{}: expected a JSON object at the top", fileName_));
}

void JsonAssetReader::Fail(std::string_view key, std::string_view expected) const {
  throw AssetError(fmt::format("{}: key '{}': expected {}", fileName_, key, expected));
}

// Null means the key is absent. An explicit JSON null comes back as a pointer to a null value,
// which fails the kind test of every getter but `Template`. The pointer leads into `root_` and
// stays valid because nothing changes the tree after construction.
const nlohmann::json* JsonAssetReader::Find(std::string_view key) {
  known_.emplace(key);
  auto it = root_.find(key);
  return it == root_.end() ? nullptr : &*it;
}

bool JsonAssetReader::Bool(std::string_view key, bool fallback) {
  const auto* value = Find(key);
  if (!value) return fallback;
  if (!value->is_boolean()) Fail(key, "true or false");
  return value->get<bool>();
}

int JsonAssetReader::Int(std::string_view key, int fallback) {
  const auto* value = Find(key);
  if (!value) return fallback;
  // The test is on the stored kind, so 3.0 is refused although it is whole.
  if (!value->is_number_integer()) Fail(key, "a whole number");
  // One beyond the int's range would be cut to another number silently.
  if (!FitsInt(*value)) Fail(key, "a whole number within the range of an int");
  return value->get<int>();
}

float JsonAssetReader::Float(std::string_view key, float fallback) {
  const auto* value = Find(key);
  if (!value) return fallback;
  if (!value->is_number()) Fail(key, "a number");
  double number = value->get<double>();
  // Tested while still a double: 1e39 is refused here, whereas 0.1 passes and is merely rounded by
  // the cast.
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail(key, "a number within the range of a float");
  return static_cast<float>(number);
}

std::string JsonAssetReader::String(std::string_view key, std::string fallback) {
  const auto* value = Find(key);
  if (!value) return fallback;
  if (!value->is_string()) Fail(key, "a text");
  return value->get<std::string>();
}

std::vector<std::string> JsonAssetReader::Strings(std::string_view key, std::vector<std::string> fallback) {
  const auto* value = Find(key);
  if (!value) return fallback;
  if (!value->is_array()) Fail(key, "a list of texts");
  // A list in the file replaces the fallback whole, nothing is merged; `[]` gives an empty list.
  std::vector<std::string> texts;
  for (const auto& item : *value) {
    if (!item.is_string()) Fail(key, "a list of texts");
    texts.push_back(item.get<std::string>());
  }
  return texts;
}

eng::Vec4 JsonAssetReader::Color(std::string_view key, eng::Vec4 fallback) {
  const auto* value = Find(key);
  if (!value) return fallback;
  constexpr std::string_view expected = "a colour \"#rrggbb\" or \"#rrggbbaa\"";
  if (!value->is_string()) Fail(key, expected);
  auto text = value->get<std::string>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') Fail(key, expected);
  float channels[4] = {0, 0, 0, 1};
  // Seven characters run i from 0 to 2 and leave alpha at its preset 1; nine also fill alpha.
  // "#ff8000" gives 1, 128/255 (about 0.502), 0 and 1.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int high = HexDigit(text[1 + i * 2]);
    int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) Fail(key, expected);
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

std::shared_ptr<eng::Template> JsonAssetReader::Template(std::string_view key) {
  const auto* value = Find(key);
  if (!value || value->is_null()) return nullptr;
  if (!value->is_string()) Fail(key, "the name of an object template, or null");
  auto name = value->get<std::string>();
  auto found = eng::engine().resources().Load<eng::Template>(name);
  if (!found) Fail(key, fmt::format("the name of an object template among the resources (no template '{}')", name));
  return found;
}

void JsonAssetReader::Finish() const {
  for (auto it = root_.begin(); it != root_.end(); ++it) {
    // Stops at the first unknown key, so a file with two typos reports them one at a time.
    if (!known_.contains(it.key())) Fail(it.key(), "one of the asset's keys (this one is unknown)");
  }
}

}  // namespace core
