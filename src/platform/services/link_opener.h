#pragma once

#include <string_view>

namespace plat {

/// Hands addresses to the system: web pages to the browser, store pages to the phone's store.
/// Ours is `LocalLinkOpener`; a test puts its own in to see what would have been opened.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  /// True when the address was handed on.
  virtual bool Open(std::string_view address) = 0;
};

/// Opens through the engine's host, which refuses every address that is not a web or store page.
class LocalLinkOpener : public LinkOpener {
 public:
  bool Open(std::string_view address) override;
};

}  // namespace plat
