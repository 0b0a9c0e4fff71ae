#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/FieldTable.h"
#include "src/dungeon/build/DungeonType.h"
#include "src/dungeon/build/ExpeditionMobData.h"

namespace dungeon {

// What one room step adds to the chunk layout.
enum class TileRoomType : std::int32_t {
  last_room = 0,
  exit = 1,
  entrance = 2,
  room = 3,
  side_room = 4,
  jinn_room = 5,
  line = 6,
  quad = 7
};

// A field-table converter: the step kind by name ("room") or by number; anything else fails the file.
TileRoomType ReadTileRoomType(const engine::DataReader& value);

// One room step and the mob levels of the tiles it adds (the member numbered 1, 2, 3 of a line or
// quad takes mobsLevel2..4).
struct RoomData {
  TileRoomType roomType = TileRoomType::last_room;
  int mobsLevel = 3;
  int mobsLevel2 = 3;
  int mobsLevel3 = 3;
  int mobsLevel4 = 3;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("roomType", &RoomData::roomType, ReadTileRoomType),
        engine::Opt("mobsLevel", &RoomData::mobsLevel),
        engine::Opt("mobsLevel2", &RoomData::mobsLevel2),
        engine::Opt("mobsLevel3", &RoomData::mobsLevel3),
        engine::Opt("mobsLevel4", &RoomData::mobsLevel4),
    };
  }
};

struct DungeonRoomsList {
  std::vector<RoomData> dungeonRooms;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("dungeonRooms", &DungeonRoomsList::dungeonRooms)}; }
};

// The step lists of a dungeon; one is drawn per generation.
struct DungeonRoomsData {
  std::vector<DungeonRoomsList> dungeonRoomsList;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("dungeonRoomsList", &DungeonRoomsData::dungeonRoomsList)};
  }
};

// Everything one chunk dungeon is generated from.
struct DungeonGeneratorData {
  DungeonType dungeonType = DungeonType::furnace;
  int powerupsCount = 1;
  int goldOresCount = 3;
  int resourceOresCount = 1;
  int chestsCount = 3;  // not read: the chest is a single one-in-two chance
  float bigOreChance = 0.15f;
  float middleOreChance = 0.35f;
  std::optional<DungeonRoomsData> dungeonRoomsData;
  std::vector<MobListExpedition> mobLists;
  std::vector<BossDataExpedition> bosses;
  int elitePerksCount = 1;  // not read by the generator
  std::optional<ElitMobsListExpedition> eliteMobs;
  std::optional<ElitMobsListExpedition> minibossesMobs;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("dungeonType", &DungeonGeneratorData::dungeonType, ReadDungeonType),
        engine::Opt("powerupsCount", &DungeonGeneratorData::powerupsCount),
        engine::Opt("goldOresCount", &DungeonGeneratorData::goldOresCount),
        engine::Opt("resourceOresCount", &DungeonGeneratorData::resourceOresCount),
        engine::Opt("chestsCount", &DungeonGeneratorData::chestsCount),
        engine::Opt("bigOreChance", &DungeonGeneratorData::bigOreChance),
        engine::Opt("middleOreChance", &DungeonGeneratorData::middleOreChance),
        engine::Opt("DungeonRoomsData", &DungeonGeneratorData::dungeonRoomsData),
        engine::Opt("mobLists", &DungeonGeneratorData::mobLists),
        engine::Opt("bosses", &DungeonGeneratorData::bosses),
        engine::Opt("elitePerksCount", &DungeonGeneratorData::elitePerksCount),
        engine::Opt("eliteMobs", &DungeonGeneratorData::eliteMobs),
        engine::Opt("minibossesMobs", &DungeonGeneratorData::minibossesMobs),
    };
  }
};

}  // namespace dungeon
