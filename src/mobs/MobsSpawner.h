#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/MobPack.h"

namespace dungeon {
class RoomPlacer;
}
namespace engine {
class GameObject;
class MethodTable;
}
namespace player {
class Health;
}

namespace mobs {

// A networked pack spawner that the master creates in the room where a hero stands: it forces the
// room into a fight, spawns its pack there and ends the fight once its mobs are dead.
class MobsSpawner : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);
  // Registers a spawner template; only these names may be created on a client's request.
  static void RegisterTemplate(const std::string& name, std::function<void(MobsSpawner&)> configure);
  static bool IsSpawnerTemplate(const std::string& name);

  // Set by the spawner's template; only the pack's groups are spawned.
  void set_mobPack(MobPack pack) { mobPack_ = std::move(pack); }

  void OnDestroy() override;
  void OnDespawned();

  void SetRoomPlacer(dungeon::RoomPlacer& room);
  dungeon::RoomPlacer* roomPlacer() const { return roomPlacer_.get(); }
  // Master: starts the room's fight and the pack.
  void StartSpawn();
  int GetMobsCount() const { return static_cast<int>(allMobs_.size()); }

 private:
  struct SpawnedMob {
    engine::Ref<player::Health> health;
    std::uint64_t handler = 0;
  };

  engine::Routine SpawnPack();
  engine::Routine EndFight();
  void OnMobDie(player::Health* health);
  void UnhookAll();

  MobPack mobPack_;
  engine::Ref<dungeon::RoomPlacer> roomPlacer_;
  std::vector<SpawnedMob> allMobs_;
  bool ending_ = false;
  int mobsLevel_ = 1;
  std::string mobSpawnFx_;
  float spawnDelay_ = 1.0f;
};

}  // namespace mobs
