#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Text of numbers, and composite formats, as the original runtime printed and read them with the
// culture "en-US": "." decimals, "," groups, "True"/"False", "NaN", "Infinity", "-Infinity".

// One argument of a composite format. It views the value, so it lives only as long as the call
// it is made for. Formattable: the arithmetic types, bool, char, text, and any type with a
// ToString(std::string_view format) member (which gets the item's format) or a ToString() member
// (which ignores it).
class FormatArg {
 public:
  template <typename T>
  FormatArg(const T& value);  // implicit so that Format(...) and ToString(...) take anything

  // Appends the value formatted with format; an empty format is the value's default text.
  // Throws std::invalid_argument for a format the value's type does not accept.
  void AppendTo(std::string& out, std::string_view format) const;

 private:
  enum class Kind : uint8_t { Signed, Unsigned, Float, Double, Bool, Char, Text, Object };
  using ObjectFormatter = void (*)(const void* object, std::string& out, std::string_view format);

  template <typename>
  static constexpr bool kUnsupported = false;

  Kind kind_ = Kind::Signed;
  int bits_ = 0;  // width of an integer, for hexadecimal text of negative values
  int64_t signed_ = 0;
  uint64_t unsigned_ = 0;
  double floating_ = 0;  // a float is held exactly, and printed with float's own shortest text
  char char_ = 0;
  std::string_view text_;
  const void* object_ = nullptr;
  ObjectFormatter formatObject_ = nullptr;
};

// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces. A positive
// alignment pads with spaces on the left, a negative one on the right, counted in UTF-16 units.
// Throws std::invalid_argument for a malformed composite or an index without an argument.
std::string FormatComposite(std::string_view composite, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view composite, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatComposite(composite, list);
}

// The value's own text: standard formats (D, X, F, N, P, E, G, R with an optional precision) or
// custom ones ("0.##", "#,##0", "0%", "0.0E+00", sections "pos;neg;zero"); empty for the default.
// Throws std::invalid_argument for an unknown standard format.
std::string ToString(const FormatArg& value, std::string_view format = {});

// Parsing with the original's default styles: surrounding white space and a leading sign; the
// floating-point ones also take a decimal point, an exponent, "," groups in the integer part,
// "Infinity", "-Infinity" and "NaN" (any case). An integer out of range fails; a floating-point
// value out of range becomes an infinity (or zero). On failure result is 0; nothing throws.
bool TryParseInt(std::string_view text, int32_t& result);
bool TryParseLong(std::string_view text, int64_t& result);
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);

template <typename T>
FormatArg::FormatArg(const T& value) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    kind_ = Kind::Bool;
    signed_ = value ? 1 : 0;
  } else if constexpr (std::is_same_v<U, char>) {
    kind_ = Kind::Char;
    char_ = value;
  } else if constexpr (std::is_same_v<U, wchar_t> || std::is_same_v<U, char8_t> ||
                       std::is_same_v<U, char16_t> || std::is_same_v<U, char32_t>) {
    static_assert(kUnsupported<U>,
                  "FormatArg: wide characters are not formattable; use UTF-8 text");
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    static_assert(sizeof(U) <= 8);
    kind_ = Kind::Signed;
    bits_ = static_cast<int>(sizeof(U) * 8);
    signed_ = value;
  } else if constexpr (std::is_integral_v<U>) {
    static_assert(sizeof(U) <= 8);
    kind_ = Kind::Unsigned;
    bits_ = static_cast<int>(sizeof(U) * 8);
    unsigned_ = value;
  } else if constexpr (std::is_same_v<U, float>) {
    kind_ = Kind::Float;
    floating_ = value;
  } else if constexpr (std::is_same_v<U, double>) {
    kind_ = Kind::Double;
    floating_ = value;
  } else if constexpr (std::is_pointer_v<U> && std::is_convertible_v<U, const char*>) {
    kind_ = Kind::Text;
    if (value != nullptr) text_ = value;
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    kind_ = Kind::Text;
    text_ = value;
  } else if constexpr (requires {
                         { value.ToString(std::string_view{}) } -> std::convertible_to<std::string>;
                       }) {
    kind_ = Kind::Object;
    object_ = &value;
    formatObject_ = [](const void* object, std::string& out, std::string_view format) {
      out += static_cast<const U*>(object)->ToString(format);
    };
  } else if constexpr (requires {
                         { value.ToString() } -> std::convertible_to<std::string>;
                       }) {
    kind_ = Kind::Object;
    object_ = &value;
    formatObject_ = [](const void* object, std::string& out, std::string_view) {
      out += static_cast<const U*>(object)->ToString();
    };
  } else {
    static_assert(kUnsupported<U>, "FormatArg: this type has no text; enums need their names");
  }
}

}  // namespace engine
