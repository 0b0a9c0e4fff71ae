/*
 * Draws a dungeon's rooms and corridors as hidden plan pieces and reveals them by cell id as
 * remote calls arrive. A build runs from SetMapLayer through the cells to OnBuildEnd; opening
 * calls that come before its end wait in a queue and are replayed there. Visibility lives in the
 * alpha of each piece's canvas group, while the opened lists record which cells were truly
 * revealed and not merely dimmed.
 */
#include "src/hud/roommap/RoomsLayerController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/grid/Cell.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/hud/map/MapController.h"
#include "src/hud/roommap/RoomMapData.h"

namespace hud {

namespace {
// Input stays off even while the highlight is shown, so only its alpha ever changes.
void SetHowerShown(engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->set_alpha(shown ? 1.0f : 0.0f);
  group->set_interactable(false);
  group->set_blocksRaycasts(false);
}
bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

// Each handler is bound for the master as sender, since what is revealed is the master's decision.
// The names are what peers' calls are matched by, so they must agree on all clients.
void RoomsLayerController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ShowRoomRPC", &RoomsLayerController::ShowRoomRPC, engine::Sender::Master());
  t.Rpc("ShowHowerRPC", &RoomsLayerController::ShowHowerRPC, engine::Sender::Master());
  t.Rpc("HideHowerRPC", &RoomsLayerController::HideHowerRPC, engine::Sender::Master());
  t.Rpc("ShowStartRoomsRPC", &RoomsLayerController::ShowStartRoomsRPC, engine::Sender::Master());
  t.Rpc("ShowCoridorsRPC", &RoomsLayerController::ShowCoridorsRPC, engine::Sender::Master());
}

void RoomsLayerController::Awake() {
  // An existing view is reused, so the object doesn't end up with two. The fixed scene id lets
  // every client's layer be addressed as the same view without a network spawn.
  auto* made = GetComponent<realtime::NetworkView>();
  if (!made) made = &gameObject().AddComponent<realtime::NetworkView>();
  made->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*made, kSceneViewId);
  const RoomMapData& data = RoomMapData::Get();
  floorColor_ = RoomMapData::ParseColor(data.floorColor);
  wallColor_ = RoomMapData::ParseColor(data.wallColor);
  currentRoomColor_ = RoomMapData::ParseColor(data.currentRoomColor);
}

realtime::NetworkView* RoomsLayerController::view() const { return GetComponent<realtime::NetworkView>(); }

void RoomsLayerController::SetMapLayer(const RoomMapGeometry& geometry) {
  // The flag drops first: from here until OnBuildEnd, opening calls queue up instead of searching
  // room lists that are empty or half filled.
  isMapBuild_ = false;
  engine::UiBuilder::Clear(transform());
  rooms_.clear();
  coridors_.clear();
  openedRooms_.clear();
  openedCoridors_.clear();
  geometry_ = geometry;
}

// Only the flag and the queue are reset. The drawn pieces and opened lists stay until the next
// SetMapLayer, so the queries still answer for the old plan.
void RoomsLayerController::Unbuild() {
  isMapBuild_ = false;
  pending_.clear();
}

// The wall is drawn first and the smaller floor over it, which leaves a border of h on each side.
// With tiles of 47 and h 12, a room 3 tiles wide has a wall 153 wide and a floor 129 wide, so (153
// - 129) / 2 = 12 shows. The outer group hides or shows all parts at once; the highlight has a
// group of its own, so it can change while the room stays open.
void RoomsLayerController::SetRoomToMap(const engine::grid::Cell& cell) {
  const RoomMapData& data = RoomMapData::Get();
  const int t = geometry_.tileMapSize;
  const int h = geometry_.wallWidth / 2;
  const auto w = static_cast<float>(t * cell.bounds.width());
  const auto l = static_cast<float>(t * cell.bounds.length());
  engine::UiBuilder room("Room", &transform());
  room.Anchor(engine::UiBuilder::kCenter).Size(engine::Vector2(0)).At(geometry_.CellCenter(cell)).Group(0);
  room.Child("Wall").Anchor(engine::UiBuilder::kCenter).Size({w + static_cast<float>(h), l + static_cast<float>(h)}).Image(data.roomSprite, wallColor_);
  room.Child("Floor").Anchor(engine::UiBuilder::kCenter).Size({w - static_cast<float>(h), l - static_cast<float>(h)}).Image(data.roomSprite, floorColor_);
  engine::UiBuilder hower = room.Child("Hower");
  hower.Anchor(engine::UiBuilder::kCenter).Size({w - static_cast<float>(h), l - static_cast<float>(h)}).Image(data.hoverSprite, currentRoomColor_).Group(0);
  auto* group = room.object().GetComponent<engine::CanvasGroup>();
  auto* howerGroup = hower.object().GetComponent<engine::CanvasGroup>();
  SetHowerShown(howerGroup, false);
  rooms_.push_back({cell.id, group, howerGroup});
}

void RoomsLayerController::SetCoridorToMap(const engine::grid::Cell& cell) {
  const int t = geometry_.tileMapSize;
  engine::UiBuilder made("Corridor", &transform());
  made.Anchor(engine::UiBuilder::kCenter)
      .Size({static_cast<float>(cell.bounds.width() * t), static_cast<float>(cell.bounds.length() * t)})
      .At(geometry_.CellCenter(cell))
      .Image(RoomMapData::Get().corridorSprite, floorColor_)
      .Group(0);
  coridors_.emplace_back(cell.id, made.object().GetComponent<engine::CanvasGroup>());
}

void RoomsLayerController::OnBuildEnd() {
  // Set before the replay, or the handlers would put each call back into the queue. The queue is
  // moved out so the loop walks a list that the handlers don't touch.
  isMapBuild_ = true;
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  for (const Pending& call : pending) {
    switch (call.kind) {
      // A room entry holds exactly one id, as ShowRoomRPC queues it, so front() is valid.
      case Pending::room: ShowRoomRPC(call.ids.front()); break;
      case Pending::startRooms: ShowStartRoomsRPC(call.ids); break;
      case Pending::coridors: ShowCoridorsRPC(call.ids); break;
    }
  }
}

// The pointer leads into rooms_ and is valid only until a room is added or the list is cleared.
RoomsLayerController::RoomMark* RoomsLayerController::FindRoom(std::int32_t id) {
  auto it = std::find_if(rooms_.begin(), rooms_.end(), [&](const RoomMark& r) { return r.id == id; });
  return it == rooms_.end() ? nullptr : &*it;
}

const RoomsLayerController::RoomMark* RoomsLayerController::FindRoom(std::int32_t id) const {
  auto it = std::find_if(rooms_.begin(), rooms_.end(), [&](const RoomMark& r) { return r.id == id; });
  return it == rooms_.end() ? nullptr : &*it;
}

engine::CanvasGroup* RoomsLayerController::FindCoridor(std::int32_t id) const {
  for (const auto& [cellId, group] : coridors_) {
    if (cellId == id) return group.get();
  }
  return nullptr;
}

// The call goes to the others and runs here directly, so the room opens at once and just once. It
// opens here even when there is no network view, unlike the highlight calls, which reach this
// client through the send to all.
void RoomsLayerController::ShowRoom(std::int32_t cellId) {
  if (realtime::NetworkView* v = view()) v->RPC<&RoomsLayerController::ShowRoomRPC>(realtime::RpcTarget::Others, cellId);
  ShowRoomRPC(cellId);
}

void RoomsLayerController::ShowHower(std::int32_t cellId) {
  if (realtime::NetworkView* v = view()) v->RPC<&RoomsLayerController::ShowHowerRPC>(realtime::RpcTarget::All, cellId);
}

void RoomsLayerController::HideHower(std::int32_t cellId) {
  if (realtime::NetworkView* v = view()) v->RPC<&RoomsLayerController::HideHowerRPC>(realtime::RpcTarget::All, cellId);
}

void RoomsLayerController::ShowStartRooms(const std::vector<std::int32_t>& ids, std::int32_t actor) {
  auto& client = realtime::RealtimeClient::Get();
  // Skips this client and actors that have already left. The caller's own plan is therefore not
  // changed by the start calls.
  if (actor == client.localActorNumber() || !client.FindPlayer(actor)) return;
  if (realtime::NetworkView* v = view()) v->RpcToPlayer<&RoomsLayerController::ShowStartRoomsRPC>(actor, ids);
}

void RoomsLayerController::ShowCoridors(const std::vector<std::int32_t>& ids) {
  if (realtime::NetworkView* v = view()) v->RPC<&RoomsLayerController::ShowCoridorsRPC>(realtime::RpcTarget::All, ids);
}

void RoomsLayerController::ShowStartCoridors(const std::vector<std::int32_t>& ids, std::int32_t actor) {
  auto& client = realtime::RealtimeClient::Get();
  if (actor == client.localActorNumber() || !client.FindPlayer(actor)) return;
  if (realtime::NetworkView* v = view()) v->RpcToPlayer<&RoomsLayerController::ShowCoridorsRPC>(actor, ids);
}

// Dimming doesn't enter the opened lists, so a later reveal still raises the alpha from 0.2 to 1,
// and running this again leaves revealed cells at full strength.
void RoomsLayerController::ShowRoomsAndCorridors() {
  for (const RoomMark& room : rooms_) {
    if (room.group && !Contains(openedRooms_, room.id)) room.group->set_alpha(kViewAlpha);
  }
  for (const auto& [id, group] : coridors_) {
    if (group && !Contains(openedCoridors_, id)) group->set_alpha(kViewAlpha);
  }
}

// An id without a drawn room is ignored and not recorded. Repeated calls are harmless, as the id
// is listed once.
void RoomsLayerController::OpenRoom(std::int32_t id) {
  RoomMark* room = FindRoom(id);
  if (!room) return;
  if (room->group) room->group->set_alpha(1.0f);
  if (!Contains(openedRooms_, id)) openedRooms_.push_back(id);
}

void RoomsLayerController::ShowRoomRPC(std::int32_t cellId) {
  if (!isMapBuild_) {
    pending_.push_back({Pending::room, {cellId}});
    return;
  }
  OpenRoom(cellId);
  // Only a single room's reveal asks the map to delete the temporary mark; the start rooms' call
  // doesn't.
  if (MapController* map = MapController::Get()) map->DeleteTmpMarkInRoom(cellId);
}

void RoomsLayerController::ShowStartRoomsRPC(const std::vector<std::int32_t>& ids) {
  if (!isMapBuild_) {
    pending_.push_back({Pending::startRooms, ids});
    return;
  }
  for (const std::int32_t id : ids) OpenRoom(id);
}

void RoomsLayerController::ShowCoridorsRPC(const std::vector<std::int32_t>& ids) {
  if (!isMapBuild_) {
    pending_.push_back({Pending::coridors, ids});
    return;
  }
  OpenCoridors(ids);
}

void RoomsLayerController::OpenCoridors(const std::vector<std::int32_t>& ids) {
  for (const std::int32_t id : ids) {
    // An id without a live group is skipped and not recorded, and the remaining ids are still
    // opened.
    engine::CanvasGroup* group = FindCoridor(id);
    if (!group) continue;
    group->set_alpha(1.0f);
    if (!Contains(openedCoridors_, id)) openedCoridors_.push_back(id);
  }
}

void RoomsLayerController::ShowHowerRPC(std::int32_t cellId) {
  // A highlight that arrives before the build ends is dropped, not queued like the opening calls.
  if (!isMapBuild_) return;
  if (RoomMark* room = FindRoom(cellId)) SetHowerShown(room->hower.get(), true);
}

void RoomsLayerController::HideHowerRPC(std::int32_t cellId) {
  if (RoomMark* room = FindRoom(cellId)) SetHowerShown(room->hower.get(), false);
}

// Any alpha above zero counts, so a room dimmed by ShowRoomsAndCorridors is shown here too. Use
// openedRooms to tell revealed rooms from dimmed ones.
bool RoomsLayerController::IsRoomShown(std::int32_t cellId) const {
  const RoomMark* room = FindRoom(cellId);
  return room && room->group && room->group->alpha() > 0.0f;
}

bool RoomsLayerController::IsCoridorShown(std::int32_t cellId) const {
  const engine::CanvasGroup* group = FindCoridor(cellId);
  return group && group->alpha() > 0.0f;
}

bool RoomsLayerController::IsHowered(std::int32_t cellId) const {
  const RoomMark* room = FindRoom(cellId);
  return room && room->hower && room->hower->alpha() > 0.0f;
}

}  // namespace hud
