/*
 * After a dungeon build, takes the model's two furthest rooms as start and end, moves the start
 * point to the first, has the master create the networked end point in the second, and then
 * publishes the start cell. When the dungeon is destroyed, the master removes the end point again.
 */
#include "src/dungeon/build/FindStartEndRooms.h"

#include "engine/GameObject.h"
#include "engine/grid/GridDungeonModel.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/LevelStartPoint.h"
#include "src/dungeon/rooms/RoomEvents.h"

namespace dungeon {

void FindStartEndRooms::OnPostDungeonBuild(engine::grid::Dungeon&, const engine::grid::GridDungeonModel& model) {
  const auto furthest = model.FindFurthestRooms();
  if (furthest[0] && furthest[1]) {
    startCell_ = *furthest[0];
    endCell_ = *furthest[1];
    SetStartingCell(model, *startCell_);
    SetEndingCell(model, *endCell_);
  }
  // Published even when no pair of rooms was found, so a listener has to cope with an empty cell.
  RoomChangedEventArgs start{startCell_};
  core::GlobalEventManager::Get().GetEvent<StartRoomChangedEvent>().Publish(&start);
}

void FindStartEndRooms::SetStartingCell(const engine::grid::GridDungeonModel& model, const engine::grid::Cell& cell) {
  PlaceLevelStartPoint(levelStartPoint_.get(), model, cell);
}

void FindStartEndRooms::SetEndingCell(const engine::grid::GridDungeonModel& model, const engine::grid::Cell& cell) {
  auto& client = realtime::RealtimeClient::Get();
  // A client that isn't master leaves levelEndPoint_ untouched.
  if (!client.isMasterClient() || levelEndPointPrefaub_.empty()) return;
  levelEndPoint_ = engine::Ref<engine::GameObject>(
      client.Instantiate(levelEndPointPrefaub_, model.WorldCenter(cell), engine::Quaternion(1, 0, 0, 0)));
}

void FindStartEndRooms::OnDungeonDestroyed(engine::grid::Dungeon&) {
  auto& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient() || !levelEndPoint_) return;
  if (auto* view = levelEndPoint_->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
}

}  // namespace dungeon
