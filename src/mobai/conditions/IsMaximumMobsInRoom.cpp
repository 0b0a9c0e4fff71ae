/*
 * Finds the current room through the rooms controller on each update and compares its mob count
 * with the shared limit.
 */
#include "src/mobai/conditions/IsMaximumMobsInRoom.h"

#include "engine/Singleton.h"
#include "engine/bt/TaskReader.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsMaximumMobsInRoom::Load(engine::bt::TaskReader& reader) { reader.Field("maxMobsCount", maxMobsCount_); }

TaskStatus IsMaximumMobsInRoom::OnUpdate() {
  const dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  const dungeon::RoomPlacer* room = rooms && rooms->currRoom() ? rooms->GetRoom(rooms->currRoom()->id) : nullptr;
  // Strictly more: with a limit of 5, five mobs fail and six succeed. A missing controller or room
  // fails too.
  return room && room->mobCount() > maxMobsCount_.Value() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
