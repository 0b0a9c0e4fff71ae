#pragma once
#include <string>
#include <string_view>

namespace engine {

// Text is stored as UTF-8 but counted, cut and searched in UTF-16 code units, as the game's texts
// were. A character above U+FFFF is two units; a byte that is not part of valid UTF-8 counts as
// one.

int Utf16Length(std::string_view utf8);

// The units [start, start + length). Throws std::out_of_range when the range leaves the text.
// A surrogate pair cut in half leaves U+FFFD for the half that is kept; invalid bytes are kept as
// they are.
std::string Utf16Substring(std::string_view utf8, int start, int length);
std::string Utf16Substring(std::string_view utf8, int start);

// As Utf16Substring, with start and length first clamped into the text.
std::string Utf16SubstringClamped(std::string_view utf8, int start, int length);

// The unit index of needle's first ordinal occurrence, -1 if none, 0 for an empty needle.
int Utf16IndexOf(std::string_view haystack, std::string_view needle);

}  // namespace engine
