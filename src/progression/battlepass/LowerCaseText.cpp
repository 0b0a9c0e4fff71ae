/*
 * Lowers capital letters in UTF-8 text by decoding one- and two-byte sequences, shifting capitals
 * by their block's offset and encoding the result again.
 */
#include "src/progression/battlepass/LowerCaseText.h"

namespace progression {

namespace {

char32_t LowerLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  // U+00D7, the multiplication sign, sits among the Latin-1 capitals and has no lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  // This Cyrillic row lies 0x50 below its small letters: U+0401 becomes U+0451.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {
    // Only letters below U+0800 are changed, so two bytes suffice.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string LowerCaseText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      AppendUtf8(out, LowerLetter(b));
    } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      AppendUtf8(out, LowerLetter(static_cast<char32_t>(((b & 0x1F) << 6) | (next & 0x3F))));
      // Steps over the continuation byte, which is already part of the letter.
      ++i;
    } else {
      out += text[i];  // longer sequences have no capitals here
    }
  }
  return out;
}

}  // namespace progression
