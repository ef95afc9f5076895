/*
 * Asks SDL for the per-user folder, frees SDL's buffer once copied, and strips trailing slashes
 * while keeping a lone root slash.
 */
#include "engine/host/data_folder.h"

#include <SDL.h>

#include <stdexcept>

namespace eng {

std::filesystem::path DefaultDataFolder(const std::string& application) {
  char* path = SDL_GetPrefPath("", application.c_str());
  if (!path) throw std::runtime_error(std::string("no data folder: ") + SDL_GetError());
  std::string folder(path);
  SDL_free(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace eng
