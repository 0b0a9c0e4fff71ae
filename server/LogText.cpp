/*
 * Turns client text into bounded, printable ASCII for the log.
 */
#include "server/LogText.h"

namespace server {

std::string LogText(std::string_view text, std::size_t maxBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Cut before escaping, so the result can be longer: 64 control bytes become 256 characters.
  const std::string_view kept = text.substr(0, maxBytes);
  std::string out;
  out.reserve(kept.size() + 16);
  for (const char c : kept) {
    // Unsigned, or a byte such as 0xff would shift to a negative index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte >= 0x20 && byte < 0x7f) {
          out += c;
        } else {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        }
    }
  }
  if (kept.size() < text.size()) out += "...(" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace server
