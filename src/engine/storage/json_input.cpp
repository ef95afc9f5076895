/*
 * Parses text while a callback watches the nesting, and turns the parser failures it catches into
 * JsonInputError.
 */
#include "engine/storage/json_input.h"

#include <fmt/format.h>

namespace eng {
namespace {

/// Thrown from the parser's callback to stop at the first level too deep.
struct TooDeep {};

}  // namespace

nlohmann::json ParseJsonInput(std::string_view text, int maxDepth) {
  using Event = nlohmann::json::parse_event_t;
  auto depthCheck = [maxDepth](int depth, Event event, const nlohmann::json&) {
    // At a start event the depth counts the containers already open: with a maxDepth of 2, "[["
    // arrives as 0 and 1 and passes, and a third "[" arrives as 2 and throws.
    if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) throw TooDeep{};
    return true;
  };
  try {
    return nlohmann::json::parse(text, depthCheck);
  } catch (const TooDeep&) {
    throw JsonInputError(fmt::format("nested deeper than {} levels", maxDepth));
  } catch (const nlohmann::json::parse_error& e) {
    throw JsonInputError(fmt::format("not JSON at byte {}", e.byte));
  } catch (const nlohmann::json::out_of_range&) {
    throw JsonInputError("a number beyond the range of a double");
  }
}

}  // namespace eng
