#pragma once
#include <string_view>

namespace heroes {

// A talent of the map is a scheme or a tome when a game effect opens it as one; the schemes panel
// sells those, the talents window the rest.
enum class TalantKind { talent, scheme, tome };

TalantKind KindOfTalant(std::string_view talantName);

}  // namespace heroes
