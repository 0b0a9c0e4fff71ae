/*
 * Checks a nickname and answers with the term of the first broken rule, or with an empty string.
 * Length and first character are tested on the string itself; the remaining test decodes the UTF-8
 * bytes into code points and classes them one at a time. A byte that doesn't decode becomes an
 * empty entry, which counts as a wrong character.
 */
#include "src/social/NameRule.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Utf16.h"

namespace social {

namespace {

// The code points of UTF-8 text; none for a byte that is not valid UTF-8.
std::vector<std::optional<char32_t>> CodePoints(const std::string& text) {
  std::vector<std::optional<char32_t>> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      points.emplace_back();
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4. For
    // the bytes C3 A9 the lead gives 3, and 3 << 6 joined with 0x29 gives 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next >> 6) == 0x2;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(valid ? std::optional<char32_t>(point) : std::nullopt);
    // After a broken sequence only the lead is skipped, so the bytes behind it are decoded afresh.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return points;
}

bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (IsCombiningMark(c)) return true;
  // Unicode letters and digits as the C library of the UTF-8 locale classes them.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return unicode != static_cast<locale_t>(nullptr) && iswalnum_l(static_cast<wint_t>(c), unicode) != 0;
}

}  // namespace

std::string NameRule::Warning(const std::string& name) {
  const int length = engine::Utf16Length(name);
  if (length > 10) return "tkWarningLongName";
  if (length == 1 || length == 2) return "tkWarningShortName";
  // The empty name must leave here, because front() needs at least one character.
  if (name.empty()) return {};
  const char first = name.front();
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return "tkWarningWrongFirstChar";
  for (const std::optional<char32_t>& point : CodePoints(name)) {
    if (!point || !IsWordCharacter(*point)) return "tkWarningWrongChar";
  }
  return {};
}

}  // namespace social
