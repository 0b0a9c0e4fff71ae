#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace player {
class Health;
}

namespace mobs {

// What a mob leaves behind: spawnDelay seconds after its death the master makes spawningObj at the
// mob's spawn point (offset from its feet), unturned, as a room object; a mob so made wakes at the
// dead one's level. The wait stops with the dying object.
class SpawnObjectAfterDeath final : public engine::Component {
 public:
  struct Values {
    std::string spawningObj;
    engine::Vector3 spawnPoint{0};  // from the mob's feet
    float spawnDelay = 0;
  };
  void Set(Values values) { values_ = std::move(values); }
  const Values& values() const { return values_; }

  void Start() override;
  void OnDestroy() override;

 private:
  void OnDie();
  engine::Routine WaitAndSpawn(int level);

  Values values_;
  engine::Ref<player::Health> health_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace mobs
