#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Value.h"
#include "realtime/Op.h"

namespace realtime {

// One protocol message: an operation and its arguments, framed as the op byte and an encoded array.
struct WireMessage {
  // An argument left in its bytes, written as they are where args holds its place (a null). They
  // belong to the input it was decoded from and live no longer.
  struct Encoded {
    std::size_t index;
    std::span<const std::uint8_t> bytes;
  };

  Op op = Op::Ping;
  engine::ValueArray args;
  std::optional<Encoded> encoded = std::nullopt;

  std::vector<std::uint8_t> Encode() const;
  // The same bytes in place of what out held, reusing its memory.
  void EncodeInto(std::vector<std::uint8_t>& out) const;
  // Nullopt (with the reason) for an unknown op or a malformed body.
  static std::optional<WireMessage> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // As Decode, with the same checks, but the argument at keptAt (if there is one) stays encoded.
  static std::optional<WireMessage> DecodeKeeping(std::span<const std::uint8_t> bytes, std::size_t keptAt,
                                                  std::string* error = nullptr);

  // The argument at index when it holds a T, else nullptr: callers treat that as a bad request.
  template <class T>
  const T* Get(std::size_t index) const {
    return index < args.size() ? args[index].as<T>() : nullptr;
  }
  const engine::Value* At(std::size_t index) const { return index < args.size() ? &args[index] : nullptr; }
  // Whether the argument at index is an array, decoded or kept encoded.
  bool HoldsArray(std::size_t index) const;
};

}  // namespace realtime
