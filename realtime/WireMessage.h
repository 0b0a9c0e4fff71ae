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
  Op op = Op::Ping;
  engine::ValueArray args;

  std::vector<std::uint8_t> Encode() const;
  // Nullopt (with the reason) for an unknown op or a malformed body.
  static std::optional<WireMessage> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

  // The argument at index when it holds a T, else nullptr: callers treat that as a bad request.
  template <class T>
  const T* Get(std::size_t index) const {
    return index < args.size() ? args[index].as<T>() : nullptr;
  }
  const engine::Value* At(std::size_t index) const { return index < args.size() ? &args[index] : nullptr; }
};

}  // namespace realtime
