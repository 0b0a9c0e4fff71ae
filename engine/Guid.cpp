/*
 * Makes random GUID text from two 64-bit draws of one shared generator, seeded on first use.
 */
#include "engine/Guid.h"

#include <cstdint>
#include <mutex>
#include <random>

namespace engine {

std::string NewGuid() {
  static std::mutex mutex;
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seeds);
  }();

  std::uint64_t high, low;
  {
    // Held only for the draws, because the generator's state is shared; formatting uses locals.
    std::lock_guard lock(mutex);
    high = generator();
    low = generator();
  }
  // The low 16 bits of high print as the third group, so 0xABCD becomes 0x4BCD.
  high = (high & ~0xF000ull) | 0x4000ull;                // version 4
  low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);  // variant 10xx

  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(36, '-');
  std::size_t at = 0;
  auto put = [&](std::uint64_t bits, int nibbles) {
    for (int i = nibbles - 1; i >= 0; --i) {
      // Steps over the dashes already in text: 32 digits plus 4 dashes fill the 36 characters.
      if (at == 8 || at == 13 || at == 18 || at == 23) ++at;
      text[at++] = kHex[(bits >> (4 * i)) & 0xF];
    }
  };
  put(high, 16);
  put(low, 16);
  return text;
}

}  // namespace engine
