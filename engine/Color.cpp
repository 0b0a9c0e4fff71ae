/*
 * Blends and compares colours and converts them to and from HTML text. Parsing splits on a leading
 * '#': hex digits go through ParseHtmlHex, other text is looked up in a constant name table, and
 * both end as bytes that Color::FromBytes scales to floats. Formatting runs the other way, each
 * component through Color::ToByte and then AppendHexByte.
 */
#include "engine/Color.h"

#include <array>
#include <cctype>

#include "engine/Mathf.h"

namespace engine {
namespace {

struct NamedHtmlColor {
  std::string_view name;
  // Packed as 0xRRGGBB with no alpha, so a named colour comes out opaque.
  uint32_t rgb;
};

// The size must match the list: a spare entry would have an empty name, and empty text would then
// parse as black.
constexpr std::array<NamedHtmlColor, 22> kNamedHtmlColors{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},    {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},   {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500},  {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
}};

int HtmlHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The casts to unsigned char matter, because std::tolower is undefined for negative char values.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" into bytes; alpha defaults to 255.
bool ParseHtmlHex(std::string_view hex, std::array<uint8_t, 4>& bytes) {
  const size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  const size_t perChannel = n <= 4 ? 1 : 2;
  bytes[3] = 255;
  // For "80FF00" perChannel is 2, so channel 1 reads digits 2 and 3 and gets 15 * 16 + 15 = 255.
  for (size_t channel = 0; channel * perChannel < n; ++channel) {
    int value = 0;
    for (size_t k = 0; k < perChannel; ++k) {
      const int digit = HtmlHexValue(hex[channel * perChannel + k]);
      // Channels before the bad digit are already written, so bytes means nothing after a false
      // result.
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    // A single digit stands for itself twice: "F" is 0xFF.
    bytes[channel] = static_cast<uint8_t>(perChannel == 1 ? value * 17 : value);
  }
  return true;
}

void AppendHexByte(std::string& out, uint8_t value) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  out += kDigits[value >> 4];
  out += kDigits[value & 0xF];
}

}  // namespace

Color Color::Lerp(Color from, Color to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Clamping first keeps the cast within a byte; 0.5 scales to 127.5 and becomes 128.
uint8_t Color::ToByte(float component) {
  return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(component) * 255.0f));
}

bool Color::operator==(const Color& o) const {
  // A lone difference of about 1e-5 is the limit, far finer than one byte step (1/255); a NaN
  // component makes colours unequal, even to themselves.
  const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

bool TryParseHtmlString(std::string_view text, Color& color) {
  // Set before parsing so that each failing return leaves clear behind.
  color = Color::clear;
  std::array<uint8_t, 4> bytes{};
  if (!text.empty() && text[0] == '#') {
    if (!ParseHtmlHex(text.substr(1), bytes)) return false;
    color = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
  }
  for (const NamedHtmlColor& named : kNamedHtmlColors) {
    if (EqualsIgnoreAsciiCase(text, named.name)) {
      // The casts keep the low eight bits: orange shifted by 8 is 0xFFA5, which leaves 0xA5 for
      // green.
      color =
          Color::FromBytes(static_cast<uint8_t>(named.rgb >> 16),
                           static_cast<uint8_t>(named.rgb >> 8), static_cast<uint8_t>(named.rgb));
      return true;
    }
  }
  return false;
}

std::string ToHtmlStringRGB(Color color) {
  std::string out;
  AppendHexByte(out, Color::ToByte(color.r));
  AppendHexByte(out, Color::ToByte(color.g));
  AppendHexByte(out, Color::ToByte(color.b));
  return out;
}

std::string ToHtmlStringRGBA(Color color) {
  std::string out = ToHtmlStringRGB(color);
  AppendHexByte(out, Color::ToByte(color.a));
  return out;
}

}  // namespace engine
