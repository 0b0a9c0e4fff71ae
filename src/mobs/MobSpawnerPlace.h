#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/data/MobGroup.h"

namespace engine {
class Collider;
class GameObject;
class MethodTable;
}

namespace mobs {

// A trigger volume that drops its pack around itself, on the master, the first time a hero walks
// in; never in the heroes' start cell. A level's places are room objects, so a new master holds
// them too and knows which have fired.
class MobSpawnerPlace final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTemplate = "MobSpawnerPlace";
  static void BindMethods(engine::MethodTable& t);
  static void RegisterTemplate();
  // Master: the place of ambush `index` of that spawn list in a room cell, its volume width by length
  // (world units). Its creation data starts with the cell id and the level seed.
  static engine::GameObject* Create(engine::Vector3 position, std::int32_t cellId, std::int32_t levelSeed,
                                    const std::string& spawnList, int index, engine::Vector2 size);

  void SetPack(std::vector<MobGroup> pack) { pack_ = std::move(pack); }
  std::int32_t cellId() const { return cellId_; }
  void set_cellId(std::int32_t cellId) { cellId_ = cellId; }
  bool isSpawned() const { return isSpawned_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnTriggerEnter(engine::Collider& other) override;
  // From the master, when the place has fired.
  void SetSpawnedRPC();

 private:
  engine::Routine SpawnPack();

  std::vector<MobGroup> pack_;
  bool isSpawned_ = false;
  std::int32_t cellId_ = -1;
};

}  // namespace mobs
