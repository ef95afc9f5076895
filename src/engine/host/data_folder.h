#pragma once

#include <filesystem>
#include <string>

namespace eng {

/// The user's data folder for the application, created if missing: on Linux
/// $XDG_DATA_HOME/<application>, else ~/.local/share/<application>; on phones the
/// application's private storage. Throws `std::runtime_error` when there is none to be had.
std::filesystem::path DefaultDataFolder(const std::string& application = "quib-arena");

}  // namespace eng
