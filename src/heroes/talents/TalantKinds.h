#pragma once
#include <string_view>
#include <vector>

namespace core {
class TalantMap;
struct TalantDefinition;
}  // namespace core

namespace heroes {

// A talent of the map is a scheme or a tome when a game effect opens it as one; the schemes panel
// sells those, the talents window the rest.
enum class TalantKind { talent, scheme, tome };

TalantKind KindOfTalant(std::string_view talantName);
// The talents of map that a game effect opens as kind (scheme or tome), in the map's order; a
// name an effect opens that the map lacks is logged and left out.
std::vector<const core::TalantDefinition*> TalantsOfKind(const core::TalantMap& map, TalantKind kind);

}  // namespace heroes
