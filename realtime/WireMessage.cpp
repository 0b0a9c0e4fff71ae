/*
 * Turns messages into bytes and back: one op byte, then the arguments as a single encoded array.
 * Encode goes through EncodeInto, which puts the original bytes of a kept argument back in its
 * place. Both decoders refuse a bad op byte before Codec sees the rest.
 */
#include "realtime/WireMessage.h"

#include "realtime/Codec.h"

namespace realtime {

namespace {
constexpr std::size_t kTypicalBytes = 64;
}  // namespace

std::vector<std::uint8_t> WireMessage::Encode() const {
  std::vector<std::uint8_t> out;
  out.reserve(kTypicalBytes);  // spares a typical message the vector's doublings on the way
  EncodeInto(out);
  return out;
}

void WireMessage::EncodeInto(std::vector<std::uint8_t>& out) const {
  out.clear();
  out.push_back(static_cast<std::uint8_t>(op));
  if (encoded) {
    Codec::EncodeArray(args, encoded->index, encoded->bytes, out);
  } else {
    Codec::EncodeArray(args, out);
  }
}

bool WireMessage::HoldsArray(std::size_t index) const {
  // The kept argument's place in args holds only a null, so Get would deny an array there; its
  // bytes are asked instead.
  if (encoded && encoded->index == index) return index < args.size() && Codec::IsArray(encoded->bytes);
  return Get<engine::ValueArray>(index) != nullptr;
}

namespace {

bool KnownOp(std::span<const std::uint8_t> bytes, std::string* error) {
  // Op::Count itself is refused too. The decoders rely on this check for both subspan(1) and the
  // cast to Op.
  if (!bytes.empty() && bytes[0] < static_cast<std::uint8_t>(Op::Count)) return true;
  if (error) *error = bytes.empty() ? "empty message" : "unknown operation";
  return false;
}

}  // namespace

std::optional<WireMessage> WireMessage::DecodeKeeping(std::span<const std::uint8_t> bytes, std::size_t keptAt, std::string* error) {
  if (!KnownOp(bytes, error)) return std::nullopt;
  std::span<const std::uint8_t> kept;
  auto args = Codec::DecodeArray(bytes.subspan(1), keptAt, &kept, error);
  if (!args) return std::nullopt;
  WireMessage m;
  m.op = static_cast<Op>(bytes[0]);
  m.args = std::move(*args);
  // A short message keeps nothing: with keptAt 3 and two arguments, encoded stays unset and
  // EncodeInto writes args alone.
  if (keptAt < m.args.size()) m.encoded = Encoded{keptAt, kept};
  return m;
}

std::optional<WireMessage> WireMessage::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  if (!KnownOp(bytes, error)) return std::nullopt;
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
