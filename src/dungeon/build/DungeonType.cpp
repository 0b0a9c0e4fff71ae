/*
 * Converts between dungeon types and their names through one table indexed by the enum's value, so
 * the names must stand in the enumerators' order. Authored data goes through the same lookup, and
 * a name outside the table is reported through the reader.
 */
#include "src/dungeon/build/DungeonType.h"

#include <array>
#include <string>

#include "engine/DataAssets.h"

namespace dungeon {
namespace {
constexpr std::array<std::string_view, kDungeonTypeCount> kNames = {"furnace", "cave",   "castle", "temple",
                                                                    "garden",  "forest", "jungle", "winter"};
}  // namespace

std::string_view DungeonTypeName(DungeonType type) {
  const auto index = static_cast<std::size_t>(type);
  // A negative value turns into a huge index in the cast, so it gets the fallback name too.
  return index < kNames.size() ? kNames[index] : std::string_view("furnace");
}

std::optional<DungeonType> DungeonTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<DungeonType>(i);
  }
  return std::nullopt;
}

DungeonType ReadDungeonType(const engine::DataReader& value) {
  const std::string name = value.As<std::string>();
  const std::optional<DungeonType> type = DungeonTypeFromName(name);
  if (!type) value.Fail("no dungeon type \"" + name + "\"");
  return *type;
}

}  // namespace dungeon
