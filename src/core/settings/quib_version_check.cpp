/*
 * Reads version texts as three integers and compares them as arrays, first part first, so "1.10.0"
 * ranks above "1.9.3" because 10 > 9. Each comparison comes down to LessThan, which parses both
 * texts anew on every call.
 */
#include "core/settings/quib_version_check.h"

#include <cctype>
#include <charconv>
#include <string>

namespace core {

int QuibVersionCheck::PartialVersion(std::string_view version, int index) {
  // The cut is made before the parts are looked for, so "2.1.0b3" is read as "2.1.0" and equals
  // it.
  auto cut = version.find_first_of("abfp");
  if (cut != std::string_view::npos) version = version.substr(0, cut);
  int part = 0;
  std::size_t start = 0;
  while (part < index) {
    auto dot = version.find('.', start);
    if (dot == std::string_view::npos) return 0;
    start = dot + 1;
    ++part;
  }
  // Without a further dot, find gives npos and the length reaches past the end, which substr clips
  // to the rest of the text. After a trailing dot, start equals the size and the part is empty.
  auto text = version.substr(start, version.find('.', start) - start);
  // Standard integer parsing: surrounding white space and a leading sign are accepted.
  auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // One sign only: a '+' is dropped before a digit, so "+-5" stays unparsed.
  if (text.size() > 1 && text.front() == '+' && std::isdigit(static_cast<unsigned char>(text[1])) != 0) {
    text.remove_prefix(1);
  }
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole part: "12x" stops at the 'x' and counts 0, as does a value too
  // large for int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

std::array<int, 3> QuibVersionCheck::Parse(std::string_view version) {
  return {PartialVersion(version, 0), PartialVersion(version, 1), PartialVersion(version, 2)};
}

bool QuibVersionCheck::LessThan(std::string_view a, std::string_view b) { return Parse(a) < Parse(b); }

bool QuibVersionCheck::LessThanOrEqual(std::string_view a, std::string_view b) {
  return LessThan(a, b) || !LessThan(b, a);
}

bool QuibVersionCheck::GreaterThan(std::string_view a, std::string_view b) { return !LessThanOrEqual(a, b); }

bool QuibVersionCheck::GreaterThanOrEqual(std::string_view a, std::string_view b) { return !LessThan(a, b); }

bool QuibVersionCheck::Equal(std::string_view a, std::string_view b) { return !LessThan(a, b) && !LessThan(b, a); }

}  // namespace core
