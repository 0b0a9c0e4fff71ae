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
  // The same, with encoded written as it is in place of the item at encodedAt.
  static void EncodeArray(std::span<const engine::Value> items, std::size_t encodedAt, std::span<const std::uint8_t> encoded,
                          std::vector<std::uint8_t>& out);
  // An encoded array decoded as Decode would, with the same checks and limits, except that the item
  // at keptAt is only checked: its bytes go to kept (empty when there are fewer items) and a null
  // takes its place. For a relay that hands an item on unread.
  static std::optional<engine::ValueArray> DecodeArray(std::span<const std::uint8_t> bytes, std::size_t keptAt,
                                                       std::span<const std::uint8_t>* kept, std::string* error = nullptr);
  // Whether encoded bytes hold an array.
  static bool IsArray(std::span<const std::uint8_t> encoded);
  // The value, or nullopt with the reason in error when the input is truncated, malformed, nested
  // deeper than kMaxDepth, would take more than kMaxDecodedBytes in memory or has bytes left over.
  static std::optional<engine::Value> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

  static constexpr int kMaxDepth = 32;
  // A value of one byte on the wire takes a whole engine::Value in memory; this bounds what one
  // message may make the reader allocate.
  static constexpr std::size_t kMaxDecodedBytes = 16u << 20;
};

}  // namespace realtime
