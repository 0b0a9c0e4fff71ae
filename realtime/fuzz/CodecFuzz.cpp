// Any input either decodes to a value that encodes and decodes back to itself, or is refused.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "realtime/Codec.h"
#include "realtime/WireMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  if (auto value = realtime::Codec::Decode(input)) {
    const auto again = realtime::Codec::Encode(*value);
    auto back = realtime::Codec::Decode(again);
    // NaN floats compare unequal to themselves, so compare the bytes of a second encoding
    if (!back || realtime::Codec::Encode(*back) != again) std::abort();
  }
  (void)realtime::WireMessage::Decode(input);
  return 0;
}
