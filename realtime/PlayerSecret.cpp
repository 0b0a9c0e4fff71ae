#include "realtime/PlayerSecret.h"

#include <algorithm>
#include <random>

namespace realtime {

namespace {
constexpr std::size_t kSecretDigits = 32;
constexpr char kHex[] = "0123456789abcdef";
}  // namespace

std::string NewPlayerSecret() {
  // The system's random source, not a seeded generator: a peer that collects its own secrets must
  // learn nothing of another's.
  std::random_device source;
  std::string text;
  text.reserve(kSecretDigits);
  while (text.size() < kSecretDigits) {
    std::uint32_t bits = source();
    for (int i = 0; i < 8; ++i, bits >>= 4) text += kHex[bits & 15];
  }
  return text;
}

bool IsPlayerSecret(const std::string& text) {
  return text.size() == kSecretDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace realtime
