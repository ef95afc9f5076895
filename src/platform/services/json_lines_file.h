#pragma once

#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace plat {

/// An append-only file of JSON lines, bounded in size: when a line would pass the limit the
/// file moves aside to "<name>.1" (replacing the older one) and a new file begins. A failure to
/// write is swallowed: a lost line never disturbs the game.
class JsonLinesFile {
 public:
  JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {}
  void Append(const nlohmann::json& line) noexcept;
  /// For lines whose keys keep the order they were given in.
  void AppendInOrder(const nlohmann::ordered_json& line) noexcept;
  const std::filesystem::path& path() const { return file_; }

 private:
  void Write(const std::string& text) noexcept;

  std::filesystem::path file_;
  std::uintmax_t maxBytes_;
};

}  // namespace plat
