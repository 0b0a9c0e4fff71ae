#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A linear RGBA colour with components in [0, 1] (not clamped).
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  // From 0..255 bytes, as a 32-bit colour converts.
  static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
    return Color(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f);
  }

  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;  // (1, 0.92, 0.016), not pure yellow
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  static Color Lerp(Color from, Color to, float t);  // t clamped to [0, 1]
  static Color LerpUnclamped(Color from, Color to, float t);

  // One component as a byte: clamped to [0, 1], scaled and rounded half to even.
  static uint8_t ToByte(float component);

  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  friend Color operator*(float s, Color c) { return c * s; }

  // Equal when the squared distance of the four components is below 1e-10, as the original
  // compared colours.
  bool operator==(const Color& o) const;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or a colour name (red, cyan,
// blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey, black, orange,
// brown, maroon, green, olive, navy, teal, aqua, magenta; any case). On failure color becomes clear
// and the result is false.
bool TryParseHtmlString(std::string_view text, Color& color);

std::string ToHtmlStringRGB(Color color);   // "RRGGBB", upper case
std::string ToHtmlStringRGBA(Color color);  // "RRGGBBAA", upper case

}  // namespace engine
