/*
 * Reads the kind of a room step, given as a name or a number, into a TileRoomType, and ends in
 * DataReader::Fail for any other value.
 */
#include "src/dungeon/build/DungeonGeneratorData.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/DataAssets.h"

namespace dungeon {

TileRoomType ReadTileRoomType(const engine::DataReader& value) {
  // A name's index is its enum value, so this order must match TileRoomType: "room" sits at 3,
  // TileRoomType::room.
  static constexpr std::array<std::string_view, 8> kNames = {"last_room", "exit",      "entrance", "room",
                                                             "side_room", "jinn_room", "line",     "quad"};
  if (value.json().is_number_integer()) {
    const int number = value.As<int>();
    if (number < 0 || number >= static_cast<int>(kNames.size())) value.Fail("no room step kind " + std::to_string(number));
    return static_cast<TileRoomType>(number);
  }
  const std::string name = value.As<std::string>();
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<TileRoomType>(i);
  }
  value.Fail("no room step kind \"" + name + "\"");
}

}  // namespace dungeon
