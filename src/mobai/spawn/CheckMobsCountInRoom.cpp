/*
 * Works out a spawn allowance for the tree and gates the spawning branch on it through the
 * returned status.
 */
#include "src/mobai/spawn/CheckMobsCountInRoom.h"

#include "engine/bt/TaskReader.h"
#include "src/dungeon/rooms/RoomPlacer.h"

namespace mobai {

void CheckMobsCountInRoom::Load(engine::bt::TaskReader& reader) {
  reader.Field("mobCount", mobCount_);
  reader.Field("maxMobsCount", maxMobsCount_);
  reader.Field("curMobsSpawnCount", curMobsSpawnCount_);
  reader.Field("isBossFight", isBossFight_);
}

engine::bt::TaskStatus CheckMobsCountInRoom::OnUpdate() {
  std::int32_t allowed = mobCount_.Value();
  if (maxMobsCount_.Value() > 0) {
    const dungeon::RoomPlacer* room = dungeon::RoomPlacer::currentRoomPlacer();
    // With mobCount 5 and three mobs in the room, one being the boss, a boss fight allows 5 + 1 -
    // 3 = 3.
    allowed += (isBossFight_ ? 1 : 0) - (room ? room->GetMobsCount() : 0);
  }
  curMobsSpawnCount_.SetValue(allowed < 1 ? 0 : allowed);
  return allowed < 1 ? engine::bt::TaskStatus::Failure : engine::bt::TaskStatus::Success;
}

}  // namespace mobai
