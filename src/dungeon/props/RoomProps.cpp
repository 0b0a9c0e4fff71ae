/*
 * Places two networked props in a room and takes them away again, both on the master client only.
 * Start finds the room's cell from the object's position and works out two opposite corners inside
 * the walls. The created objects are remembered in placed_, which OnDestroy uses to remove them.
 * Set must run before Start, which reads the two names.
 */
#include "src/dungeon/props/RoomProps.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/grid/Cell.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"

namespace dungeon {

namespace {
// World units per grid unit; the factor 0.25 in Start is its inverse and has to change with it.
constexpr float kPropsGridUnit = 4.0f;
}  // namespace

void RoomProps::Set(std::string barrel, std::string crate) {
  barrel_ = std::move(barrel);
  crate_ = std::move(crate);
}

void RoomProps::Start() {
  auto& client = realtime::RealtimeClient::Get();
  const RoomsController* rooms = engine::Singleton<RoomsController>::Get();
  if (!client.isMasterClient() || !rooms) return;
  const engine::grid::Cell* cell = rooms->FindCellByPosition(transform().position() * 0.25f);
  const RoomPlacer* room = cell ? rooms->GetRoom(cell->id) : nullptr;
  // Start and end rooms stay without props, as does a position outside any room.
  if (!room || room->isStartRoom() || room->isEndRoom()) return;
  const engine::grid::Rectangle& b = cell->bounds;
  const float y = transform().position().y;
  // The inset moves both corners inwards: a cell with X 2 and width 3 spans 8 to 20 in world
  // units, so the props stand at 9.5 and 18.5.
  const engine::Vector3 low(static_cast<float>(b.X()) * kPropsGridUnit + kWallInset, y, static_cast<float>(b.Z()) * kPropsGridUnit + kWallInset);
  const engine::Vector3 high(static_cast<float>(b.X() + b.width()) * kPropsGridUnit - kWallInset, y,
                             static_cast<float>(b.Z() + b.length()) * kPropsGridUnit - kWallInset);
  // The corners alternate from room to room, without a draw.
  const bool swap = cell->id % 2 != 0;
  const engine::Quaternion upright(1, 0, 0, 0);
  // An odd cell id puts the barrel in the high corner and the crate in the low one; an even id
  // does the reverse.
  for (const auto& [prop, at] : {std::pair{&barrel_, swap ? high : low}, std::pair{&crate_, swap ? low : high}}) {
    if (engine::GameObject* go = client.InstantiateSceneObject(*prop, at, upright)) placed_.emplace_back(go);
  }
}

void RoomProps::OnDestroy() {
  auto& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return;
  for (const engine::Ref<engine::GameObject>& prop : placed_) {
    // A prop broken during play leaves an empty reference here and is skipped.
    if (auto* view = prop ? prop->GetComponent<realtime::NetworkView>() : nullptr) client.Destroy(*view);
  }
  placed_.clear();
}

}  // namespace dungeon
