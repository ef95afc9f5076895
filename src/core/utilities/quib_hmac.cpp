#include "core/utilities/quib_hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>
#include <stdexcept>

namespace core {

std::string QuibHmac::Hash(std::string_view key, std::string_view data) {
  if (key.size() > INT_MAX) throw std::length_error("HMAC key too long");
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // An empty view may hold no pointer, which OpenSSL takes for "no key"; an empty text keys the
  // hash with zero bytes instead.
  static constexpr char kNothing = 0;
  const char* keyBytes = key.empty() ? &kNothing : key.data();
  const char* dataBytes = data.empty() ? &kNothing : data.data();
  if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(dataBytes),
            data.size(), digest, &size)) {
    throw std::runtime_error("HMAC-SHA256 failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

}  // namespace core
