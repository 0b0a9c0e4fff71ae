#pragma once
#include <string>
#include <string_view>

namespace progression {

// A UTF-8 text in lower case, for the letters of the game's languages (Latin, Latin-1 and Cyrillic
// capitals); anything else is kept as it is.
std::string LowerCaseText(std::string_view text);

}  // namespace progression
