/*
 * Draws 16 random bytes and spells them as hex, or throws when OpenSSL has none to give.
 */
#include "server/RandomToken.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace server {

std::string RandomToken() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a token");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(32);
  for (unsigned char b : bytes) {
    // High half first: 0xa7 becomes "a7".
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

}  // namespace server
