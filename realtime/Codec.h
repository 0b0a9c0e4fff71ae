#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace realtime {

// The compact typed binary form of engine::Value on the wire. Small ints travel as short or byte
// forms and read back as Int, so a value always decodes to what was encoded.
class Codec {
 public:
  static void Encode(const engine::Value& value, std::vector<std::uint8_t>& out);
  static std::vector<std::uint8_t> Encode(const engine::Value& value);
  // What Encode writes for an array of these items, without copying them into one first.
  static void EncodeArray(std::span<const engine::Value> items, std::vector<std::uint8_t>& out);
  // The value, or nullopt with the reason in error when the input is truncated, malformed, nested
  // deeper than kMaxDepth, would take more than kMaxDecodedBytes in memory or has bytes left over.
  static std::optional<engine::Value> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

  static constexpr int kMaxDepth = 32;
  // A value of one byte on the wire takes a whole engine::Value in memory; this bounds what one
  // message may make the reader allocate.
  static constexpr std::size_t kMaxDecodedBytes = 16u << 20;
};

}  // namespace realtime
