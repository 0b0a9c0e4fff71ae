/*
 * Draws the doors, marks and room portals on the map plan and keeps them alike on the clients
 * through remote calls. The sending methods change no widgets themselves: the handlers do, on the
 * sender too when the target is All. For a new plan, SetMapLayer clears the old widgets and stores
 * the geometry, SetDoorToMap adds the doors, and OnBuildEnd then applies the door calls that
 * arrived early. The dimmed doors, the temporary room marks and the emptied well are purely local
 * changes.
 */
#include "src/hud/roommap/MarksLayerController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/roommap/MapPortalController.h"
#include "src/run/LevelPortalsController.h"

namespace hud {

namespace {
// Finds the live door behind a plan door by a linear search. Null means there is no controller or
// no such door, and the callers then treat the door as unlocked and simple.
const dungeon::RoomDoor* RuntimeDoor(const engine::grid::CellDoor& door) {
  const auto* registry = engine::Singleton<dungeon::RoomsController>::Get();
  if (!registry) return nullptr;
  for (const auto& [cellDoor, runtime] : registry->roomDoors()) {
    if (cellDoor == door) return runtime.get();
  }
  return nullptr;
}
void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject().SetActive(shown);
}
// The result is a reference, so the fallback needs static storage to outlive the call.
const std::string& MarkName(RoomMapData::Mark kind) {
  static const std::string none;
  const RoomMapData::MarkTemplate* mark = RoomMapData::Get().MarkOf(kind);
  return mark ? mark->name : none;
}
}  // namespace

void MarksLayerController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ShowDoorsRPC", &MarksLayerController::ShowDoorsRPC, engine::Sender::Master());
  t.Rpc("SetMarkRPC", &MarksLayerController::SetMarkRPC, engine::Sender::Master());
  t.Rpc("MoveVendorMarkRPC", &MarksLayerController::MoveVendorMarkRPC, engine::Sender::Master());
  // Only a chest mark's picture changes.
  t.Rpc("UpdateChestMarkRPC", &MarksLayerController::UpdateChestMarkRPC, engine::Sender::Anyone());
  t.Rpc("SetRoomPortalMarkRPC", &MarksLayerController::SetRoomPortalMarkRPC, engine::Sender::Master());
}

void MarksLayerController::Awake() {
  auto* made = GetComponent<realtime::NetworkView>();
  // An existing view is reused; registering it under the fixed scene id lets calls from other
  // clients reach this same layer.
  if (!made) made = &gameObject().AddComponent<realtime::NetworkView>();
  made->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*made, kSceneViewId);
  const RoomMapData& data = RoomMapData::Get();
  openDoorColor_ = RoomMapData::ParseColor(data.openDoorColor);
  blockDoorColor_ = RoomMapData::ParseColor(data.blockDoorColor);
  closeDoorColor_ = RoomMapData::ParseColor(data.closeDoorColor);
  roomPortalColor_ = RoomMapData::ParseColor(data.roomPortalColor);
  // Both layers are centred and have no size, so the anchored position of a child is directly its
  // plan position measured from the centre.
  mainLayer_ = &engine::UiBuilder("MainLayer", &transform()).Anchor(engine::UiBuilder::kCenter).Size(engine::Vector2(0)).object();
  portalLayer_ = &engine::UiBuilder("PortalLayer", &transform()).Anchor(engine::UiBuilder::kCenter).Size(engine::Vector2(0)).object();
}

realtime::NetworkView* MarksLayerController::view() const { return GetComponent<realtime::NetworkView>(); }
engine::Transform* MarksLayerController::mainLayer() const { return mainLayer_ ? &mainLayer_->transform() : nullptr; }
engine::Transform* MarksLayerController::portalLayer() const { return portalLayer_ ? &portalLayer_->transform() : nullptr; }

// Must run before the first SetDoorToMap, which uses the geometry stored here. isMapBuild_ and
// pending_ are left alone on purpose: door calls queued since Unbuild have to survive this reset.
void MarksLayerController::SetMapLayer(const RoomMapGeometry& geometry, engine::Vector3 gridCellSize) {
  vendorMark_ = nullptr;
  vendorPotionMark_ = nullptr;
  vendorScrollMark_ = nullptr;
  wellMark_ = nullptr;
  if (engine::Transform* layer = mainLayer()) engine::UiBuilder::Clear(*layer);
  if (engine::Transform* layer = portalLayer()) engine::UiBuilder::Clear(*layer);
  // Numbering restarts with each plan, so the first door is 0 and the third is 2.
  doorId_ = 0;
  doorsInfo_.clear();
  openedDoors_.clear();
  spawnedMarksNames_.clear();
  spawnedChests_.clear();
  // A dungeon's temporary marks name its rooms only.
  temporaryMarks_.clear();
  geometry_ = geometry;
  gridCellSize_ = gridCellSize;
}

// From here until OnBuildEnd, door calls are queued instead of applied. Calls still waiting are
// dropped, because their door numbers belong to the plan being left.
void MarksLayerController::Unbuild() {
  isMapBuild_ = false;
  pending_.clear();
}

// Adds one door's widget, which stays unseen until ApplyDoors or GetViewDoors raises its group's
// alpha.
void MarksLayerController::SetDoorToMap(const engine::grid::CellDoor& door) {
  engine::Transform* layer = mainLayer();
  if (!layer) return;
  const RoomMapData& data = RoomMapData::Get();
  const auto length = static_cast<float>(geometry_.tileMapSize);
  const auto width = static_cast<float>(geometry_.doorWidth);
  bool turned = false;
  // DoorPosition also sets turned. With a tile size of 20 and a door width of 4, the bar below is
  // 20 by 4 when turned and 4 by 20 otherwise.
  const engine::Vector2 at = geometry_.DoorPosition(door, turned);
  // Two and a half tiles, cut to a whole number: a tile size of 15 gives 37.5 and so 37.
  const auto boss = static_cast<float>(static_cast<int>(length * 2.5f));
  engine::UiBuilder made("Door", layer);
  made.Anchor(engine::UiBuilder::kCenter).Size(engine::Vector2(length)).At(at).Group(0);
  // A quarter turn of the bar: its sides swap.
  engine::UiBuilder bar = made.Child("Bar");
  bar.Anchor(engine::UiBuilder::kCenter).Size(turned ? engine::Vector2(length, width) : engine::Vector2(width, length)).Image(data.doorSprite, closeDoorColor_);
  engine::UiBuilder lock = made.Child("DoorMark");
  lock.Anchor(engine::UiBuilder::kCenter).Size(engine::Vector2(length)).Image(data.doorMarkSprite, engine::Color::white).Active(false);
  engine::UiBuilder skull = made.Child("BossMark");
  skull.Anchor(engine::UiBuilder::kCenter).Size(engine::Vector2(boss)).Image(data.bossMarkSprite, engine::Color::white).Active(false);
  auto& controller = made.object().AddComponent<MapDoorController>();
  // This number is how remote calls name the door, so every client must add the doors in the same
  // order; otherwise a call would change a different door there.
  controller.doorId = doorId_++;
  controller.doorCanvasGroup = made.object().GetComponent<engine::CanvasGroup>();
  controller.doorImage = bar.object().GetComponent<engine::Image>();
  controller.doorMark = lock.object().GetComponent<engine::Image>();
  controller.bossMark = skull.object().GetComponent<engine::Image>();
  doorsInfo_.emplace_back(door, &controller);
}

void MarksLayerController::OnBuildEnd() {
  isMapBuild_ = true;
  std::vector<PendingDoors> pending = std::move(pending_);
  // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly. The
  // queue is then applied in order of arrival, which lets the latest state of a door win.
  pending_.clear();
  for (const PendingDoors& doors : pending) ApplyDoors(doors);
}

// Keys decide how a lock is shown. While there are keys, a locked door is close and the general
// block is ignored; without keys, a locked door or a general block gives blocked, and close is not
// returned. For example, an unlocked door during a general block is open with two keys and blocked
// with none.
MapDoorStates MarksLayerController::GetDoorState(const engine::grid::CellDoor& door) {
  const dungeon::RoomDoor* runtime = RuntimeDoor(door);
  const bool locked = runtime && runtime->isLocked();
  if (dungeon::RoomDoor::doorKeysCount() > 0) return locked ? MapDoorStates::close : MapDoorStates::open;
  return dungeon::RoomDoor::isDoorsBlocked() || locked ? MapDoorStates::blocked : MapDoorStates::open;
}

MapDoorType MarksLayerController::GetDoorType(const engine::grid::CellDoor& door) {
  const dungeon::RoomDoor* runtime = RuntimeDoor(door);
  return runtime && runtime->isBossDoor() ? MapDoorType::boss_door : MapDoorType::simple;
}

const MapDoorController* MarksLayerController::FindDoor(const engine::grid::CellDoor& door) const {
  for (const auto& [cellDoor, controller] : doorsInfo_) {
    if (cellDoor == door) return controller.get();
  }
  return nullptr;
}

void MarksLayerController::ShowDoors(const std::vector<engine::grid::CellDoor>& doors) { SendDoors(doors, 0); }

void MarksLayerController::ShowStartDoors(const std::vector<engine::grid::CellDoor>& doors, std::int32_t actor) {
  auto& client = realtime::RealtimeClient::Get();
  // The local client and actors who cannot be found are skipped.
  if (actor == client.localActorNumber() || !client.FindPlayer(actor)) return;
  SendDoors(doors, actor);
}

// Actor 0 sends to everyone.
void MarksLayerController::SendDoors(const std::vector<engine::grid::CellDoor>& doors, std::int32_t actor) {
  // Three parallel arrays: index i describes the same door in each, so a door without a widget is
  // left out of all three. State and type are read here, on the sender, and receivers apply them
  // without looking at their own doors.
  std::vector<std::int32_t> ids, states, types;
  for (const engine::grid::CellDoor& door : doors) {
    const MapDoorController* controller = FindDoor(door);
    if (!controller) continue;
    ids.push_back(controller->doorId);
    states.push_back(static_cast<std::int32_t>(GetDoorState(door)));
    types.push_back(static_cast<std::int32_t>(GetDoorType(door)));
  }
  realtime::NetworkView* v = view();
  if (!v || ids.empty()) return;
  if (actor == 0) {
    v->RPC<&MarksLayerController::ShowDoorsRPC>(realtime::RpcTarget::All, ids, states, types);
  } else {
    v->RpcToPlayer<&MarksLayerController::ShowDoorsRPC>(actor, ids, states, types);
  }
}

void MarksLayerController::ShowDoorsRPC(const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>& states,
                                        const std::vector<std::int32_t>& types) {
  // ApplyDoors indexes all three arrays by the position in ids, so a shorter one would be read
  // past its end.
  if (ids.size() != states.size() || ids.size() != types.size()) {
    engine::Log::Error("ShowDoorsRPC: door arrays of differing lengths; dropped");
    return;
  }
  if (ids.empty()) return;
  // Until the build ends, the doors these numbers refer to may not have been added yet.
  if (!isMapBuild_) {
    pending_.push_back({ids, states, types});
    return;
  }
  ApplyDoors({ids, states, types});
}

void MarksLayerController::ApplyDoors(const PendingDoors& doors) {
  const std::string& bossName = MarkName(RoomMapData::roomBoss);
  for (std::size_t i = 0; i < doors.ids.size(); ++i) {
    MapDoorController* controller = nullptr;
    for (const auto& [cellDoor, door] : doorsInfo_) {
      if (door && door->doorId == doors.ids[i]) controller = door.get();
    }
    // Unknown doors and states outside 0 to 2 are skipped one by one, before the cast to the enum;
    // the rest of the call still applies.
    if (!controller || doors.states[i] < 0 || doors.states[i] > 2) continue;
    const auto state = static_cast<MapDoorStates>(doors.states[i]);
    const bool boss = doors.types[i] == static_cast<std::int32_t>(MapDoorType::boss_door);
    if (controller->doorCanvasGroup) controller->doorCanvasGroup->set_alpha(1.0f);
    engine::Color color = state == MapDoorStates::open ? openDoorColor_ : state == MapDoorStates::close ? closeDoorColor_ : blockDoorColor_;
    // Both signs are set on each call, so a door going from close to open loses its lock or skull.
    // A closed boss door shows only the skull, a closed simple door only the lock.
    ShowImage(controller->doorMark, !boss && state == MapDoorStates::close);
    ShowImage(controller->bossMark, boss && state == MapDoorStates::close);
    // Recording the name makes SetMarkToRoom skip a temporary boss mark once the skull is on the
    // plan. Repeated entries do no harm, since the list is only searched for presence.
    if (boss && state == MapDoorStates::close) spawnedMarksNames_.push_back(bossName);
    if (controller->doorImage) controller->doorImage->set_color(color);
    // Keeps GetViewDoors from dimming this door later. The same door may be listed several times.
    openedDoors_.emplace_back(controller);
  }
}

// Shows the doors not yet revealed at alpha 0.2, in the closed colour and without signs, so their
// real state is not given away. They are not added to openedDoors_; a later ApplyDoors brings them
// to full alpha and their true colour.
void MarksLayerController::GetViewDoors() {
  for (const auto& [cellDoor, door] : doorsInfo_) {
    if (!door) continue;
    const bool opened = std::any_of(openedDoors_.begin(), openedDoors_.end(),
                                    [&](const engine::Ref<MapDoorController>& o) { return o.get() == door.get(); });
    if (opened) continue;
    ShowImage(door->doorMark, false);
    ShowImage(door->bossMark, false);
    if (door->doorCanvasGroup) door->doorCanvasGroup->set_alpha(0.2f);
    if (door->doorImage) door->doorImage->set_color(closeDoorColor_);
  }
}

// Dividing by the cell size turns world units into grid units: with cells 4 wide, x = 10 becomes
// 2.5. Height is ignored. Both ground sizes must be non-zero, so SetMapLayer has to come first.
engine::Vector2 MarksLayerController::WorldToPlan(engine::Vector3 position) const {
  return geometry_.GridToPlan(position.x / gridCellSize_.x, position.z / gridCellSize_.z);
}

// The size is a factor of the tile size: 2 on a tile of 20 gives a mark 40 wide. The layer owns
// the widget, and clearing the layer removes it.
engine::GameObject* MarksLayerController::PlaceMark(const RoomMapData::MarkTemplate& mark, engine::Transform& parent,
                                                    engine::Vector2 at, float size) {
  engine::UiBuilder made(mark.name, &parent);
  made.Anchor(engine::UiBuilder::kCenter)
      .Size(engine::Vector2(static_cast<float>(geometry_.tileMapSize) * size))
      .At(at)
      .Image(mark.sprite, engine::Color::white);
  return &made.object();
}

bool MarksLayerController::Spawned(const std::string& name) const {
  return std::find(spawnedMarksNames_.begin(), spawnedMarksNames_.end(), name) != spawnedMarksNames_.end();
}

// The pointer leads into spawnedChests_, so it must not be kept across anything that adds to or
// clears that vector.
MarksLayerController::ChestMark* MarksLayerController::FindChest(std::int32_t roomId) {
  auto it = std::find_if(spawnedChests_.begin(), spawnedChests_.end(), [&](const ChestMark& c) { return c.roomId == roomId; });
  return it == spawnedChests_.end() ? nullptr : &*it;
}

void MarksLayerController::SetMark(RoomMapData::Mark kind, engine::Vector3 position, float size, const std::string& vendorName,
                                   std::int32_t roomId) {
  if (realtime::NetworkView* v = view()) {
    // The kind travels as its template name, and the handler takes roomId before vendorName, the
    // reverse of this method's order.
    v->RPC<&MarksLayerController::SetMarkRPC>(realtime::RpcTarget::All, MarkName(kind), position, size, roomId, vendorName);
  }
}

void MarksLayerController::SetMarkRPC(const std::string& templateName, engine::Vector3 position, float size,
                                      std::int32_t roomId, const std::string& vendorName) {
  const RoomMapData& data = RoomMapData::Get();
  const bool hostageVendor = templateName == MarkName(RoomMapData::potionVendor) || templateName == MarkName(RoomMapData::scrollVendor);
  // Each receiver checks its own state for this hostage, so the mark can appear on one client and
  // be left out on another. This is the only use of vendorName.
  if (hostageVendor && dungeon::HostagesController::GetCurHostageLocalState("hostage_" + vendorName) == 0) return;
  const RoomMapData::MarkTemplate* mark = data.FindMark(templateName);
  engine::Transform* layer = mainLayer();
  if (!mark || !layer) return;
  engine::GameObject* made = PlaceMark(*mark, *layer, WorldToPlan(position), size);
  // These handles let MoveVendorMarkRPC find the widget later; the newest mark of a kind takes the
  // handle.
  if (templateName == MarkName(RoomMapData::vendor)) vendorMark_ = made;
  if (templateName == MarkName(RoomMapData::scrollVendor)) vendorScrollMark_ = made;
  if (templateName == MarkName(RoomMapData::potionVendor)) vendorPotionMark_ = made;
  // The three well kinds share one handle, since UpdateWellMark gives them the same empty picture.
  if (templateName == MarkName(RoomMapData::healthWell) || templateName == MarkName(RoomMapData::experienceWell) ||
      templateName == MarkName(RoomMapData::mutationWell)) {
    wellMark_ = made->GetComponent<engine::Image>();
  }
  // Chests are tracked by room and not by name: a name in spawnedMarksNames_ blocks temporary
  // marks of that kind in all rooms, while a chest should block only the one in its own room.
  if (templateName != MarkName(RoomMapData::chest)) {
    spawnedMarksNames_.push_back(templateName);
    return;
  }
  auto* image = made->GetComponent<engine::Image>();
  // The picture has to match the block state recorded below. If the template has no block sprite,
  // its ordinary sprite stays.
  if (image && !mark->blockSprite.empty()) image->set_sprite(mark->blockSprite);
  spawnedChests_.push_back({roomId, image, MapChestController::State::block});
}

void MarksLayerController::MoveVendorMark(engine::Vector3 position, RoomMapData::Mark kind) {
  if (realtime::NetworkView* v = view()) v->RPC<&MarksLayerController::MoveVendorMarkRPC>(realtime::RpcTarget::All, position, MarkName(kind));
}

// Does nothing for a kind that has no mark on this client, for example a hostage vendor that
// SetMarkRPC left out.
void MarksLayerController::MoveVendorMarkRPC(engine::Vector3 position, const std::string& templateName) {
  engine::GameObject* mark = nullptr;
  if (templateName == MarkName(RoomMapData::vendor)) mark = vendorMark_.get();
  if (templateName == MarkName(RoomMapData::scrollVendor)) mark = vendorScrollMark_.get();
  if (templateName == MarkName(RoomMapData::potionVendor)) mark = vendorPotionMark_.get();
  if (auto* rect = mark ? mark->GetComponent<engine::RectTransform>() : nullptr) rect->set_anchoredPosition(WorldToPlan(position));
}

// Swaps only the picture, so the mark keeps its place and size. Without a well on the plan this
// does nothing.
void MarksLayerController::UpdateWellMark() {
  const RoomMapData::MarkTemplate* empty = RoomMapData::Get().MarkOf(RoomMapData::emptyWell);
  if (wellMark_ && empty) wellMark_->set_sprite(empty->sprite);
}

void MarksLayerController::UpdateChestMark(std::int32_t roomId, MapChestController::State state) {
  ChestMark* chest = FindChest(roomId);
  if (!chest) {
    engine::Log::Error("mapChestController is null");
    return;
  }
  // An unchanged state sends nothing. The new state is written by the handler and not here, so the
  // sender changes along with the others.
  if (chest->state == state) return;
  if (realtime::NetworkView* v = view()) {
    v->RPC<&MarksLayerController::UpdateChestMarkRPC>(realtime::RpcTarget::All, roomId, static_cast<std::int32_t>(state));
  }
}

void MarksLayerController::UpdateChestMarkRPC(std::int32_t roomId, std::int32_t state) {
  ChestMark* chest = FindChest(roomId);
  if (!chest || state < 0 || state > 2) return;
  // The state is stored even if no picture can change, so that the comparison in UpdateChestMark
  // stays right. A state that is neither open nor block leaves the picture as it is.
  chest->state = static_cast<MapChestController::State>(state);
  const RoomMapData::MarkTemplate* mark = RoomMapData::Get().MarkOf(RoomMapData::chest);
  if (!chest->image || !mark) return;
  if (chest->state == MapChestController::State::open && !mark->openSprite.empty()) chest->image->set_sprite(mark->openSprite);
  if (chest->state == MapChestController::State::block && !mark->blockSprite.empty()) chest->image->set_sprite(mark->blockSprite);
}

void MarksLayerController::SetRoomPortalMark(engine::Vector3 position, float size) {
  if (realtime::NetworkView* v = view()) {
    v->RPC<&MarksLayerController::SetRoomPortalMarkRPC>(realtime::RpcTarget::All, MarkName(RoomMapData::roomPortal), position, size);
  }
}

void MarksLayerController::SetRoomPortalMarkRPC(const std::string& templateName, engine::Vector3 position, float size) {
  const RoomMapData::MarkTemplate* mark = RoomMapData::Get().FindMark(templateName);
  engine::Transform* layer = portalLayer();
  if (!mark || !layer) return;
  engine::GameObject* made = PlaceMark(*mark, *layer, WorldToPlan(position), size);
  // The group must exist before MapPortalController starts; without it, Start returns early and
  // the portal would not appear and hide with the open map.
  engine::UiBuilder(*made).Group(1);
  if (auto* image = made->GetComponent<engine::Image>()) image->set_color(roomPortalColor_);
  auto& portal = made->AddComponent<MapPortalController>();
  // The teleport needs the world position, which is kept apart from the plan position used to
  // place the widget.
  portal.set_PortalWorldPos(position);
}

void MarksLayerController::SetMarkToRoom(const engine::grid::Cell& cell, std::int32_t roomType, float size,
                                         const std::string& templateName) {
  const RoomMapData::MarkTemplate* mark = RoomMapData::Get().FindMark(templateName);
  engine::Transform* layer = mainLayer();
  // A kind already on the plan through SetMarkRPC, or through a boss door's skull, gets no
  // temporary mark in any room.
  if (!mark || !layer || Spawned(templateName)) return;
  // For type 1 the check is per room: a chest mark with this cell's id makes the temporary one
  // needless, while other rooms can still get theirs.
  if (roomType == 1 && FindChest(cell.id)) return;
  const engine::Vector3 centre = cell.bounds.CenterF();
  // Cell bounds are already in grid units, so they go straight to GridToPlan without the division
  // that WorldToPlan makes.
  engine::GameObject* made = PlaceMark(*mark, *layer, geometry_.GridToPlan(centre.x, centre.z), size);
  temporaryMarks_.push_back({made, roomType, cell.id});
}

// Removes the first entry for the cell, and a cell without one is ignored. The entry is erased
// even if its widget is already gone.
void MarksLayerController::DeleteTemporaryMark(std::int32_t cellId) {
  auto it = std::find_if(temporaryMarks_.begin(), temporaryMarks_.end(), [&](const TemporaryMarkInfo& t) { return t.cellId == cellId; });
  if (it == temporaryMarks_.end()) return;
  if (it->markGo) engine::Destroy(*it->markGo);
  temporaryMarks_.erase(it);
}

// An entry whose widget no longer exists does not count as a mark.
bool MarksLayerController::HasTemporaryMark(std::int32_t cellId) const {
  return std::any_of(temporaryMarks_.begin(), temporaryMarks_.end(),
                     [&](const TemporaryMarkInfo& t) { return t.cellId == cellId && t.markGo; });
}

}  // namespace hud
