#pragma once

#include <string>
#include <string_view>

namespace core {

/// Keyed hashes for signing requests to servers.
class QuibHmac {
 public:
  QuibHmac() = delete;

  /// HMAC-SHA256 of the data's bytes keyed with the key's bytes (texts are UTF-8, and their
  /// bytes are taken as they stand), as 64 lower-case hexadecimal digits.
  static std::string Hash(std::string_view key, std::string_view data);
};

}  // namespace core
