/*
 * Measures and cuts UTF-8 text by UTF-16 units. One decoder walks the bytes and reports how many
 * bytes and units each step covers; length and substring both advance by it, so their counts agree
 * on malformed input too. Searching works on bytes and converts the match position afterwards.
 */
#include "engine/Utf16.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

struct Utf16Step {
  int bytes;  // length of the sequence at the position
  int units;  // UTF-16 units it stands for
};

bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// One character at pos; an invalid or truncated sequence yields its first byte alone.
Utf16Step DecodeUtf16Step(std::string_view s, size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  const size_t left = s.size() - pos;
  auto at = [&](size_t i) { return static_cast<unsigned char>(s[pos + i]); };
  if (lead < 0x80) return {1, 1};
  // C0 and C1 could start only overlong forms, so they fall through to the one-byte result, as do
  // stray continuation bytes and leads above F4.
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (left >= 2 && IsUtf8Continuation(at(1))) return {2, 1};
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    // E0 needs A0..BF (no overlong forms), ED needs 80..9F (no encoded surrogates).
    const unsigned char lo = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char hi = lead == 0xED ? 0x9F : 0xBF;
    if (left >= 3 && at(1) >= lo && at(1) <= hi && IsUtf8Continuation(at(2))) return {3, 1};
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    // F0 needs 90..BF (no overlong forms), F4 needs 80..8F (nothing above U+10FFFF).
    const unsigned char lo = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char hi = lead == 0xF4 ? 0x8F : 0xBF;
    if (left >= 4 && at(1) >= lo && at(1) <= hi && IsUtf8Continuation(at(2)) &&
        IsUtf8Continuation(at(3)))
      return {4, 2};
  }
  return {1, 1};
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    const Utf16Step step = DecodeUtf16Step(utf8, pos);
    units += step.units;
    pos += step.bytes;
  }
  return units;
}

std::string Utf16Substring(std::string_view utf8, int start, int length) {
  const int total = Utf16Length(utf8);
  // Comparing with total - start avoids the overflow that start + length could cause; the earlier
  // tests ensure the difference is not negative.
  if (start < 0 || length < 0 || start > total || length > total - start)
    throw std::out_of_range("Utf16Substring: range [" + std::to_string(start) + ", +" +
                            std::to_string(length) + ") is outside a text of " +
                            std::to_string(total) + " units");
  const int end = start + length;
  std::string result;
  int unit = 0;
  for (size_t pos = 0; pos < utf8.size() && unit < end;) {
    const Utf16Step step = DecodeUtf16Step(utf8, pos);
    // This is the overlap of the character's units with [start, end). For a two-unit character at
    // unit 0 and the range [1, 2), it is min(2, 2) - max(0, 1) = 1, half a pair. Characters before
    // the range give zero or less.
    const int kept = std::min(unit + step.units, end) - std::max(unit, start);
    if (kept == step.units)
      result.append(utf8.substr(pos, step.bytes));
    else if (kept > 0)
      result.append(kReplacementCharacter);
    unit += step.units;
    pos += step.bytes;
  }
  return result;
}

std::string Utf16Substring(std::string_view utf8, int start) {
  // A start past the end is rejected by the range check of the call.
  return Utf16Substring(utf8, start, Utf16Length(utf8) - start);
}

std::string Utf16SubstringClamped(std::string_view utf8, int start, int length) {
  const int total = Utf16Length(utf8);
  start = std::clamp(start, 0, total);
  // Start is clamped first because it bounds the length: in 5 units, start 4 and length 9 become 4
  // and 1.
  length = std::clamp(length, 0, total - start);
  return Utf16Substring(utf8, start, length);
}

int Utf16IndexOf(std::string_view haystack, std::string_view needle) {
  const size_t pos = haystack.find(needle);
  if (pos == std::string_view::npos) return -1;
  // Only the text before the match is counted: in "é=1" the "=" is at byte 2 but unit 1.
  return Utf16Length(haystack.substr(0, pos));
}

}  // namespace engine
