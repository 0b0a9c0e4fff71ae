#pragma once
#include <string>
#include <string_view>

namespace engine {

// The text with its letters in capitals, the same for every language: ASCII, the Latin-1 and
// Latin Extended-A letters (accents, Turkish dotless i) and Cyrillic. Letters without a single
// capital (ß), scripts without case and bytes that are not UTF-8 stay as they are.
std::string UpperCase(std::string_view utf8);

}  // namespace engine
