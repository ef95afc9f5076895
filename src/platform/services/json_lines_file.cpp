#include "platform/services/json_lines_file.h"

#include <fstream>
#include <system_error>

namespace plat {

void JsonLinesFile::Append(const nlohmann::json& line) noexcept {
  try {
    Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  } catch (...) {
    // Nothing of the game depends on these lines.
  }
}

void JsonLinesFile::AppendInOrder(const nlohmann::ordered_json& line) noexcept {
  try {
    Write(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
  } catch (...) {
    // Nothing of the game depends on these lines.
  }
}

void JsonLinesFile::Write(const std::string& text) noexcept {
  try {
    if (file_.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    auto size = std::filesystem::file_size(file_, error);
    if (!error && size + text.size() > maxBytes_) {
      auto old = file_;
      old += ".1";
      std::filesystem::rename(file_, old, error);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text;
  } catch (...) {
    // Nothing of the game depends on these lines.
  }
}

}  // namespace plat
