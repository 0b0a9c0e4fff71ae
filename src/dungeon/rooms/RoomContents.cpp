// What rooms put into the world: the master creates each object over the network, so every
// player sees it.
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/Singleton.h"
#include "engine/navigation/NavMesh.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/ChestController.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/dungeon/traders/TraderController.h"

namespace dungeon {

namespace {
constexpr engine::Quaternion kNoRotation(1, 0, 0, 0);
}  // namespace

// Announces the spawn before creating the object, so listeners learn the place first. The well
// comes through here too and is therefore also published as a VendorSpawnEvent, with its template
// name as the id. The result may be empty, so callers that keep lists test it.
engine::Ref<engine::GameObject> RoomPlacer::CreateAtCentre(const std::string& templateName, const std::string& vendorId) {
  const engine::Vector3 p = GetCenterOfRoom();
  core::VendorSpawnEventArgs args(p.x, p.y, p.z, vendorId, cellId_);
  core::GlobalEventManager::Get().GetEvent<core::VendorSpawnEvent>().Publish(&args);
  return realtime::RealtimeClient::Get().InstantiateSceneObject(templateName, p, kNoRotation);
}

// Fills the room according to roomType_. An empty template name means nothing is created; for a
// chest room that is logged as an error. Types without a case here, such as vendor and
// randomVendor, have their own spawn methods below.
void RoomPlacer::SpawnContents() {
  switch (roomType_) {
    case RoomType::chest: {
      if (chest_.empty()) {
        engine::Log::Error("chest == null");
        return;
      }
      const engine::Vector3 p = GetCenterOfRoom();
      core::ChestSpawnEventArgs args(p.x, p.y, p.z, cellId_);
      core::GlobalEventManager::Get().GetEvent<core::ChestSpawnEvent>().Publish(&args);
      spawnedChest_ = realtime::RealtimeClient::Get().InstantiateSceneObject(chest_, p, kNoRotation);
      // Both the creation and the component lookup can yield null, so the room id is set only when
      // a ChestController is there to take it.
      if (auto* chest = spawnedChest_ ? spawnedChest_->GetComponent<ChestController>() : nullptr) chest->set_roomId(cellId_);
      break;
    }
    case RoomType::additionalVendor: {
      engine::Log::Info("additionalVendor");
      if (additionalVendor_.empty()) return;
      engine::Log::Info(additionalVendor_);
      // A vendor summoned elsewhere before its room was reached comes here instead of a second one.
      if (const RoomsController* registry = engine::Singleton<RoomsController>::Get()) {
        for (const auto& [id, room] : registry->rooms()) {
          // TakeVendor removes the vendor from the other room's records before MoveVendor adds it
          // to this one, so the two rooms do not both list it. This room is skipped, and the first
          // vendor found ends the search.
          engine::GameObject* standing = room && room.get() != this ? room->TakeVendor(additionalVendor_) : nullptr;
          if (!standing) continue;
          // With no hero given, VendorTarget falls back to a point in this room's cell.
          MoveVendor(*standing, additionalVendor_, nullptr);
          return;
        }
      }
      if (engine::Ref<engine::GameObject> made = CreateAtCentre(additionalVendor_, additionalVendor_)) {
        spawnedAdditionalVendors_.emplace_back(additionalVendor_, made);
      }
      break;
    }
    case RoomType::well:
      engine::Log::Info("well");
      if (!well_.empty()) spawnedWell_ = CreateAtCentre(well_, well_);
      break;
    case RoomType::hostage: {
      engine::Log::Info("HOSTAGE");
      // The placeholder goes before the template check, so it disappears even when no cage is
      // configured.
      if (spawnedCagePlace_) engine::Destroy(*spawnedCagePlace_);
      spawnedCagePlace_.reset();
      if (hostageCage_.empty()) return;
      const engine::Vector3 p = CellCenter(4.0f);
      core::HostageRoomEnteredEventArgs args(p.x, p.y, p.z, cellId_);
      core::GlobalEventManager::Get().GetEvent<core::HostageRoomEnteredEvent>().Publish(&args);
      spawnedCage_ = realtime::RealtimeClient::Get().InstantiateSceneObject(hostageCage_, p, kNoRotation);
      break;
    }
    default:
      break;
  }
}

// Picks the spot one forward vector ahead of the hero, or a point in the cell when there is no
// hero. Either may lie inside a wall or off the floor, hence the snap to the navigation mesh.
engine::Vector3 RoomPlacer::VendorTarget(const engine::GameObject* hero) const {
  const engine::Vector3 target = hero ? hero->transform().position() + hero->transform().forward() : CellCenter(4.0f);
  return engine::NavMesh::NearestWalkablePoint(target);
}

bool RoomPlacer::SpawnVendor(engine::GameObject* hero, std::string vendorName) {
  if (roomType_ != RoomType::vendor) return false;
  // The room's own vendor wins over the caller's choice; the argument is used only when vendor_ is
  // empty.
  if (!vendor_.empty()) vendorName = vendor_;
  if (vendorName.empty()) return false;
  const engine::Vector3 p = VendorTarget(hero);
  // The event carries kMainVendor rather than the template name. TakeVendor and MoveVendor use the
  // same id to tell the main vendor from the additional ones.
  core::VendorSpawnEventArgs args(p.x, p.y, p.z, kMainVendor, cellId_);
  core::GlobalEventManager::Get().GetEvent<core::VendorSpawnEvent>().Publish(&args);
  spawnedVendor_ = realtime::RealtimeClient::Get().InstantiateSceneObject(vendorName, p, kNoRotation);
  return spawnedVendor_ != nullptr;
}

bool RoomPlacer::SpawnAdditionalVendor(const std::string& vendorName, engine::GameObject* hero) {
  const engine::Vector3 p = VendorTarget(hero);
  core::VendorSpawnEventArgs args(p.x, p.y, p.z, vendorName, cellId_);
  core::GlobalEventManager::Get().GetEvent<core::VendorSpawnEvent>().Publish(&args);
  engine::GameObject* made = realtime::RealtimeClient::Get().InstantiateSceneObject(vendorName, p, kNoRotation);
  if (!made) return false;
  spawnedAdditionalVendors_.emplace_back(vendorName, engine::Ref<engine::GameObject>(made));
  return true;
}

// Entries whose reference is empty are passed over, so a vendor that no longer exists counts as
// absent.
engine::GameObject* RoomPlacer::FindAdditionalVendor(const std::string& vendorName) const {
  for (const auto& [name, vendor] : spawnedAdditionalVendors_) {
    if (name == vendorName && vendor) return vendor.get();
  }
  return nullptr;
}

// Hands the vendor over without destroying it: the room forgets it, and the caller must give it to
// a new room through MoveVendor. Returns null when this room has no such vendor.
engine::GameObject* RoomPlacer::TakeVendor(const std::string& vendorName) {
  if (vendorName == kMainVendor) {
    engine::GameObject* vendor = spawnedVendor_.get();
    spawnedVendor_.reset();
    return vendor;
  }
  engine::GameObject* vendor = FindAdditionalVendor(vendorName);
  // Drops every entry of that name, including empty ones that FindAdditionalVendor skipped.
  std::erase_if(spawnedAdditionalVendors_, [&](const auto& entry) { return entry.first == vendorName; });
  return vendor;
}

// Records the vendor in this room first, then moves it on every client and publishes the new
// place. The caller must already have taken it out of its former room with TakeVendor.
void RoomPlacer::MoveVendor(engine::GameObject& vendor, const std::string& vendorName, engine::GameObject* hero) {
  if (vendorName == kMainVendor) {
    spawnedVendor_ = engine::Ref<engine::GameObject>(&vendor);
  } else {
    spawnedAdditionalVendors_.emplace_back(vendorName, engine::Ref<engine::GameObject>(&vendor));
  }
  const engine::Vector3 p = VendorTarget(hero);
  const auto* vendorView = vendor.GetComponent<realtime::NetworkView>();
  auto* view = GetComponent<realtime::NetworkView>();
  // The model is hidden over the jump on every client, so that none shows the vendor sliding
  // across the level.
  auto* trader = vendor.GetComponent<TraderController>();
  if (trader) trader->DeactivateModel();
  // The view id is sent because a pointer means nothing on another client; MoveVendorRPC looks the
  // object up again from it.
  if (vendorView && view) view->RPC<&RoomPlacer::MoveVendorRPC>(realtime::RpcTarget::All, vendorView->viewID(), p);
  if (trader) trader->ActivateModel();
  core::VendorMoveEventArgs moved(p.x, p.y, p.z, vendorName, cellId_);
  core::GlobalEventManager::Get().GetEvent<core::VendorMoveEvent>().Publish(&moved);
}

// Runs on each client, the sender included. An id that is unknown here is logged and ignored, so
// the call does no harm where the vendor does not exist.
void RoomPlacer::MoveVendorRPC(std::int32_t viewId, engine::Vector3 position) {
  realtime::NetworkView* vendor = realtime::RealtimeClient::Get().FindView(viewId);
  if (!vendor) {
    engine::Log::Error("MoveVendorRPC: no vendor with view id " + std::to_string(viewId) + "; ignored");
    return;
  }
  vendor->transform().set_position(position);
}

// SpawnVendor refuses a room of another type, so a converted room needs this call first.
void RoomPlacer::BecomeVendorRoom() {
  roomType_ = RoomType::vendor;
  isVendorRoom_ = true;
  isFinish_ = true;
}

void RoomPlacer::BecomeFightRoom() {
  roomType_ = RoomType::fight;
  isVendorRoom_ = false;
}

void RoomPlacer::GoldChestInst() {
  const engine::Vector3 p = engine::NavMesh::NearestWalkablePoint(CellCenter(0.0f));
  goldChest_ = realtime::RealtimeClient::Get().InstantiateSceneObject(goldChestPrefub_, p, kNoRotation);
  if (!goldChest_) {
    engine::Log::Error("RoomPlacer: no gold chest template \"" + goldChestPrefub_ + "\"");
    return;
  }
  if (auto* chest = goldChest_->GetComponent<ChestController>()) chest->set_roomId(cellId_);
}

void RoomPlacer::SpawnRandomVendor() {
  if (roomType_ != RoomType::randomVendor || randomVendor_.empty()) return;
  const engine::Vector3 p = engine::NavMesh::NearestWalkablePoint(CellCenter(4.0f));
  // The id is a fixed word, not the template name, so listeners can recognise this vendor
  // whichever template was configured.
  core::VendorSpawnEventArgs args(p.x, p.y, p.z, "randomVendor", cellId_);
  core::GlobalEventManager::Get().GetEvent<core::VendorSpawnEvent>().Publish(&args);
  spawnedRandomVendor_ = realtime::RealtimeClient::Get().InstantiateSceneObject(randomVendor_, p, kNoRotation);
}

void RoomPlacer::SpawnBossChests() {
  if (bossChest_.empty() || !cell_) return;
  const engine::grid::Rectangle& b = cell_->bounds;
  // Works in grid cells: the centre of the bounds, moved two cells back along Z, then scaled to
  // world units. With X 10, width 6, Z 20, length 8 and y 1 the grid point is (13, 1, 22), which
  // becomes (52, 2, 88) before the snap.
  const engine::Vector3 grid(static_cast<float>(b.X()) + static_cast<float>(b.width()) / 2.0f,
                             static_cast<float>(b.location.y),
                             static_cast<float>(b.Z()) + static_cast<float>(b.length()) / 2.0f - 2.0f);
  const engine::Vector3 p = engine::NavMesh::NearestWalkablePoint(grid * engine::Vector3(4.0f, 2.0f, 4.0f));
  spawnedBossChest_ = realtime::RealtimeClient::Get().InstantiateSceneObject(bossChest_, p, kNoRotation);
}

bool RoomPlacer::TryGetBoudersSecretCoords(engine::Vector3& position) const {
  const float r = engine::Random::value();
  position = engine::Vector3(0.0f);
  if (r > boundersSecretChance_) return false;
  position = GetRandomSidePoint();
  return true;
}

// Picks one of the four sides, then a random point along it, half a cell inside the bounds. With X
// 10, width 6, Z 20 and length 8, the left side gives x = 42 and the right side x = 62, with z
// between 82 and 110. Without a cell the result is the origin at the fixed height.
engine::Vector3 RoomPlacer::GetRandomSidePoint() const {
  constexpr float kGrid = 4.0f;
  constexpr float kSecretHeight = 0.6f;
  if (!cell_) return engine::Vector3(0.0f, kSecretHeight, 0.0f);
  const engine::grid::Rectangle& b = cell_->bounds;
  const float left = static_cast<float>(b.X());
  const float right = static_cast<float>(b.X() + b.width());
  const float back = static_cast<float>(b.Z());
  const float front = static_cast<float>(b.Z() + b.length());
  const int side = engine::Random::Range(0, 4);
  if (side < 2) {
    const float x = side == 0 ? (left + 0.5f) * kGrid : (right - 0.5f) * kGrid;
    return engine::Vector3(x, kSecretHeight, engine::Random::Range((back + 0.5f) * kGrid, (front - 0.5f) * kGrid));
  }
  const float z = side == 2 ? (back + 0.5f) * kGrid : (front - 0.5f) * kGrid;
  return engine::Vector3(engine::Random::Range((left + 0.5f) * kGrid, (right - 0.5f) * kGrid), kSecretHeight, z);
}

}  // namespace dungeon
