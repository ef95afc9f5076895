/*
 * Compares hexadecimal HMAC-SHA-256 digests with known values for short, binary, oversized and
 * empty input. The key is the first argument and the data the second.
 */
#include "core/utilities/quib_hmac.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Bytes(std::size_t count, char byte) { return std::string(count, byte); }

// HMAC-SHA-256 values published in RFC 4231, and the widely published one for an empty key
// over empty data.
TEST(QuibHmacTest, PublishedVectors) {
  std::string counting;
  // Builds the 25 bytes from 1 to 25. They all stay below 128, so the result is the same whether
  // char is signed or not.
  for (char byte = 0x01; byte <= 0x19; ++byte) counting += byte;
  // Longer than the 64-byte block of SHA-256, which makes HMAC hash the key before using it.
  const std::string bigKey = Bytes(131, '\xaa');
  struct Case {
    std::string key, data, digest;
  };
  const Case cases[] = {
      {Bytes(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {Bytes(20, '\xaa'), Bytes(50, '\xdd'), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {counting, Bytes(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      {bigKey, "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {bigKey,
       "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
       "hashed before being used by the HMAC algorithm.",
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
      {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
  };
  // The data is printed on a mismatch because the loop gives no other hint which case failed.
  for (const auto& [key, data, digest] : cases) EXPECT_EQ(core::QuibHmac::Hash(key, data), digest) << data;

  // RFC 4231 case 5 publishes only the first 128 bits.
  EXPECT_EQ(core::QuibHmac::Hash(Bytes(20, '\x0c'), "Test With Truncation").substr(0, 32),
            "a3b6167473100ee06e0c796c2955552b");
}

TEST(QuibHmacTest, EmptyViewsWithoutStorageHashAsEmptyTexts) {
  // A default view has a null data pointer, unlike a view of "", so the length has to decide and
  // the pointer must not be read.
  EXPECT_EQ(core::QuibHmac::Hash(std::string_view(), std::string_view()), core::QuibHmac::Hash("", ""));
}

}  // namespace
