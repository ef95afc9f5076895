#pragma once

#include <string_view>

namespace eng {

/// The addresses the application will hand to the system: web pages and the two phone stores.
enum class UrlScheme { Refused, Http, Https, Market, ItmsApps };

/// The scheme of `text` when it is a well-formed address the application may open: one of the
/// four schemes in any case, then "//" and a host, with no blank or control character anywhere.
/// Everything else (other schemes, leading blanks, a missing host) is `Refused`.
UrlScheme CheckUrl(std::string_view text);

/// Opens a web page in the system's browser, or a store page on the phone that has that store.
/// The text goes to the system as one address, never through a shell. A refused address logs a
/// warning; a store address where there is no store logs an info line. True when it was handed on.
bool OpenUrl(std::string_view text);

}  // namespace eng
