/*
 * Decodes a text into characters while a stack of colours follows the tags: an opening tag pushes,
 * a closing one pops, and each character takes the top. A '<' that ReadTag does not accept falls
 * through and is decoded like anything else.
 */
#include "engine/ui/text/rich_text.h"

#include <utf8.h>

#include <cctype>
#include <string>

namespace eng::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// `prefix` must be lower case, since only `text` is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

/// A colour tag at the start of `text`: its length and what it does (a colour to push, or
/// none to pop). Nothing when `text` does not start with one.
struct Tag {
  std::size_t length;
  std::optional<Color> push;
};

// `text` must start with '<'. For "<color=red>" the '>' is at 10, the inside is the 9 characters
// between, and the length is 11.
std::optional<Tag> ReadTag(std::string_view text) {
  std::size_t close = text.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view inside = text.substr(1, close - 1);
  if (StartsWithNoCase(inside, "/color") && inside.size() == 6) return Tag{close + 1, std::nullopt};
  if (!StartsWithNoCase(inside, "color=")) return std::nullopt;
  std::string_view value = inside.substr(6);
  // The size check keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  auto color = ParseHtmlColor(value);
  if (!color) return std::nullopt;
  return Tag{close + 1, color};
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, bool rich) {
  std::vector<StyledChar> chars;
  chars.reserve(text.size());
  std::vector<Color> colors;
  auto at = text.begin();
  while (at != text.end()) {
    if (rich && *at == '<') {
      if (auto tag = ReadTag(std::string_view(at, text.end()))) {
        if (tag->push) {
          colors.push_back(*tag->push);
        } else if (!colors.empty()) {
          colors.pop_back();
        }
        // A closing tag with nothing open is swallowed too.
        at += static_cast<std::ptrdiff_t>(tag->length);
        continue;
      }
    }
    char32_t code = kReplacement;
    try {
      code = static_cast<char32_t>(utf8::next(at, text.end()));
    } catch (const utf8::exception&) {
      // next() leaves `at` in place when it throws, so without this step the loop would never end.
      ++at;  // skip one byte of the bad sequence
    }
    std::optional<Color> color;
    if (!colors.empty()) color = colors.back();
    chars.push_back({code, color});
  }
  return chars;
}

}  // namespace eng::ui
