#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

/// Arrays and objects nested deeper than this are refused in text read from outside: copying,
/// comparing and writing a JSON value recurse once per level, so a document of 100000 nested
/// arrays would overflow the stack long after it was read. No file of ours nests beyond a few.
constexpr int kMaxJsonDepth = 64;

/// Text from outside that is not the JSON we can take; `what()` says why in a few words
/// ("not JSON at byte 12", "nested deeper than 64 levels", "a number too large at byte 5").
class JsonInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Parses a document read from a file or the network. Throws `JsonInputError` for text that is
/// not JSON (invalid UTF-8 in a string included), a number beyond the range of a double, or
/// nesting deeper than `maxDepth`.
nlohmann::json ParseJsonInput(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace eng
