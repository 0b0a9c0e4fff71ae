#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class DataReader;
}

namespace dungeon {

// The look of a chunk dungeon; each name is the resource name of its chunk set.
enum class DungeonType : std::int32_t { furnace = 0, cave = 1, castle = 2, temple = 3, garden = 4, forest = 5, jungle = 6, winter = 7 };

inline constexpr int kDungeonTypeCount = 8;

std::string_view DungeonTypeName(DungeonType type);
std::optional<DungeonType> DungeonTypeFromName(std::string_view name);
// A field-table converter: the type authored by name; an unknown name fails the file.
DungeonType ReadDungeonType(const engine::DataReader& value);

}  // namespace dungeon
