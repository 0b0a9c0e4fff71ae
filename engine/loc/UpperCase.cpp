/*
 * Walks UTF-8 text, decodes one-byte and two-byte characters, maps them through Upper and encodes
 * them again. The result is never longer than the input, so the space reserved at the start is
 * enough.
 */
#include "engine/loc/UpperCase.h"

namespace engine {
namespace {

char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c == 0x00B5) return 0x039C;
  // Latin-1 capitals lie 0x20 below their small letters; 0x00F7 is the division sign, not a
  // letter.
  if ((c >= 0x00E0 && c <= 0x00FE) && c != 0x00F7) return c - 0x20;
  if (c == 0x00FF) return 0x0178;
  if (c == 0x0131) return U'I';
  if (c == 0x017F) return U'S';
  // Latin Extended-A pairs its capitals and small letters: even-odd, except in the two runs below.
  const bool oddCapital = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
  // In these runs the capital is odd: 0x013A becomes 0x0139. In the range below it is even: 0x0101
  // becomes 0x0100.
  if (oddCapital) return (c % 2 == 0) ? c - 1 : c;
  if (c >= 0x0100 && c <= 0x0177 && c != 0x0130 && c != 0x0138 && c != 0x0149) return (c % 2 == 1) ? c - 1 : c;
  if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
  return c;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string UpperCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      Append(out, Upper(lead));
      ++i;
      continue;
    }
    // Only two-byte letters change case here; every other sequence is copied byte for byte.
    if (lead >= 0xC2 && lead <= 0xDF && i + 1 < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + 1]))) {
      // For C3 A9 this gives 0xE9; Upper makes it 0xC9, written back as C3 89.
      const char32_t c = (static_cast<char32_t>(lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      Append(out, Upper(c));
      i += 2;
      continue;
    }
    out += utf8[i];
    ++i;
  }
  return out;
}

}  // namespace engine
