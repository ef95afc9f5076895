#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/math.h"

namespace eng {
class Template;
}

namespace core {

/// A settings file that cannot be used; the message names the file, the key and what was expected.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the values of one JSON settings file, each with its default, and rejects what does
/// not fit: a value of the wrong kind, or a key the asset does not know (a typo would
/// otherwise pass unseen). Call `Finish` after the last key.
class JsonAssetReader {
 public:
  /// Reads and parses the file; throws `AssetError` when it is missing or not a JSON object.
  explicit JsonAssetReader(const std::filesystem::path& file);
  JsonAssetReader(std::string fileName, nlohmann::json root);

  bool Bool(std::string_view key, bool fallback);
  int Int(std::string_view key, int fallback);
  float Float(std::string_view key, float fallback);
  std::string String(std::string_view key, std::string fallback);
  std::vector<std::string> Strings(std::string_view key, std::vector<std::string> fallback);
  /// A colour as "#rrggbb" or "#rrggbbaa", read as red, green, blue and alpha from 0 to 1.
  eng::Vec4 Color(std::string_view key, eng::Vec4 fallback);
  /// The name of an object template among the resources; null when the key is absent or null.
  std::shared_ptr<eng::Template> Template(std::string_view key);

  /// Throws for any key that no read asked for.
  void Finish() const;
  [[noreturn]] void Fail(std::string_view key, std::string_view expected) const;

 private:
  const nlohmann::json* Find(std::string_view key);

  std::string fileName_;
  nlohmann::json root_;
  std::set<std::string, std::less<>> known_;
};

}  // namespace core
