// What rooms put into the world: the master creates each object over the network, so every
// player sees it.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/navigation/NavMesh.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/ChestController.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"

namespace dungeon {

namespace {
constexpr engine::Quaternion kNoRotation(1, 0, 0, 0);
}  // namespace

engine::Ref<engine::GameObject> RoomPlacer::CreateAtCentre(const std::string& templateName, const std::string& vendorId) {
  const engine::Vector3 p = GetCenterOfRoom();
  core::VendorSpawnEventArgs args(p.x, p.y, p.z, vendorId, cellId_);
  core::GlobalEventManager::Get().GetEvent<core::VendorSpawnEvent>().Publish(&args);
  return realtime::RealtimeClient::Get().InstantiateSceneObject(templateName, p, kNoRotation);
}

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
      if (auto* chest = spawnedChest_ ? spawnedChest_->GetComponent<ChestController>() : nullptr) chest->set_roomId(cellId_);
      break;
    }
    case RoomType::additionalVendor:
      engine::Log::Info("additionalVendor");
      if (additionalVendor_.empty()) return;
      engine::Log::Info(additionalVendor_);
      spawnedAdditionalVendor_ = CreateAtCentre(additionalVendor_, additionalVendor_);
      break;
    case RoomType::well:
      engine::Log::Info("well");
      if (!well_.empty()) spawnedWell_ = CreateAtCentre(well_, well_);
      break;
    default:
      break;
  }
}

void RoomPlacer::SpawnVendor(engine::GameObject* hero, std::string vendorName) {
  if (roomType_ != RoomType::vendor) return;
  if (!vendor_.empty()) vendorName = vendor_;
  if (vendorName.empty()) return;
  const engine::Vector3 target = hero ? hero->transform().position() + hero->transform().forward() : CellCenter(4.0f);
  const engine::Vector3 p = engine::NavMesh::NearestWalkablePoint(target);
  core::VendorSpawnEventArgs args(p.x, p.y, p.z, "vendor", cellId_);
  core::GlobalEventManager::Get().GetEvent<core::VendorSpawnEvent>().Publish(&args);
  spawnedVendor_ = realtime::RealtimeClient::Get().InstantiateSceneObject(vendorName, p, kNoRotation);
}

void RoomPlacer::SpawnRandomVendor() {
  if (roomType_ != RoomType::randomVendor || randomVendor_.empty()) return;
  const engine::Vector3 p = engine::NavMesh::NearestWalkablePoint(CellCenter(4.0f));
  core::VendorSpawnEventArgs args(p.x, p.y, p.z, "randomVendor", cellId_);
  core::GlobalEventManager::Get().GetEvent<core::VendorSpawnEvent>().Publish(&args);
  spawnedRandomVendor_ = realtime::RealtimeClient::Get().InstantiateSceneObject(randomVendor_, p, kNoRotation);
}

void RoomPlacer::SpawnBossChests() {
  if (bossChest_.empty() || !cell_) return;
  const engine::grid::Rectangle& b = cell_->bounds;
  const engine::Vector3 grid(static_cast<float>(b.X()) + static_cast<float>(b.width()) / 2.0f,
                             static_cast<float>(b.location.y),
                             static_cast<float>(b.Z()) + static_cast<float>(b.length()) / 2.0f - 2.0f);
  const engine::Vector3 p = engine::NavMesh::NearestWalkablePoint(grid * engine::Vector3(4.0f, 2.0f, 4.0f));
  spawnedBossChest_ = realtime::RealtimeClient::Get().InstantiateSceneObject(bossChest_, p, kNoRotation);
}

}  // namespace dungeon
