/*
 * Passes a non-empty link to SDL and logs SDL's error if it could not be opened.
 */
#include <SDL.h>

#include "engine/base/log.h"
#include "platform/links/links.h"

namespace plat {

void LocalLinks::Open(const std::string& url) {
  if (url.empty()) return;
  if (SDL_OpenURL(url.c_str()) != 0) eng::Log::Warning("could not open '{}': {}", url, SDL_GetError());
}

}  // namespace plat
