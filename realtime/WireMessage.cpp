#include "realtime/WireMessage.h"

#include "realtime/Codec.h"

namespace realtime {

namespace {
constexpr std::size_t kTypicalBytes = 64;
}  // namespace

std::vector<std::uint8_t> WireMessage::Encode() const {
  std::vector<std::uint8_t> out;
  out.reserve(kTypicalBytes);  // spares a typical message the vector's doublings on the way
  out.push_back(static_cast<std::uint8_t>(op));
  Codec::EncodeArray(args, out);
  return out;
}

std::optional<WireMessage> WireMessage::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.empty() || bytes[0] >= static_cast<std::uint8_t>(Op::Count)) {
    if (error) *error = bytes.empty() ? "empty message" : "unknown operation";
    return std::nullopt;
  }
  auto body = Codec::Decode(bytes.subspan(1), error);
  if (!body) return std::nullopt;
  auto* args = body->as<engine::ValueArray>();
  if (!args) {
    if (error) *error = "message body is not an array";
    return std::nullopt;
  }
  WireMessage m;
  m.op = static_cast<Op>(bytes[0]);
  m.args = std::move(*args);
  return m;
}

}  // namespace realtime
