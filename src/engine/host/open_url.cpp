/*
 * Decides whether an address may be handed to the system, and hands it over. OpenUrl first lets
 * CheckUrl judge the text alone, then compares a store scheme with the platform, and only then
 * calls SDL.
 */
#include "engine/host/open_url.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace eng {
namespace {

// Only the first text is lowered, so the second must be given in lower case.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == y;
         });
}

UrlScheme SchemeNamed(std::string_view name) {
  if (SameLetters(name, "http")) return UrlScheme::Http;
  if (SameLetters(name, "https")) return UrlScheme::Https;
  if (SameLetters(name, "market")) return UrlScheme::Market;
  if (SameLetters(name, "itms-apps")) return UrlScheme::ItmsApps;
  return UrlScheme::Refused;
}

// With no engine running this is Desktop, so both store schemes are turned down.
PlatformKind RunningPlatform() {
  return Engine::Exists() ? Engine::Current().config().platform : PlatformKind::Desktop;
}

}  // namespace

UrlScheme CheckUrl(std::string_view text) {
  bool clean = std::none_of(text.begin(), text.end(), [](char c) {
    // As a signed char, a byte of 0x80 or above would be negative and count as a control
    // character.
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
  auto colon = text.find(':');
  if (!clean || colon == std::string_view::npos) return UrlScheme::Refused;
  UrlScheme scheme = SchemeNamed(text.substr(0, colon));
  std::string_view rest = text.substr(colon + 1);
  // A bare "//" has no host, and neither has one followed at once by a slash, query or fragment.
  if (!rest.starts_with("//") || rest.size() == 2) return UrlScheme::Refused;
  char hostStart = rest[2];
  if (hostStart == '/' || hostStart == '?' || hostStart == '#') return UrlScheme::Refused;
  return scheme;
}

bool OpenUrl(std::string_view text) {
  UrlScheme scheme = CheckUrl(text);
  if (scheme == UrlScheme::Refused) {
    Log::Warning("refused to open the address '{}'", text);
    return false;
  }
  PlatformKind platform = RunningPlatform();
  bool storeMissing = (scheme == UrlScheme::Market && platform != PlatformKind::Android) ||
                      (scheme == UrlScheme::ItmsApps && platform != PlatformKind::IPhone);
  if (storeMissing) {
    Log::Info("no store on this platform to open '{}'", text);
    return false;
  }
  // SDL needs a terminated string, which a string_view does not promise.
  if (SDL_OpenURL(std::string(text).c_str()) != 0) {
    Log::Warning("could not open '{}': {}", text, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
