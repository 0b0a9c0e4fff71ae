#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/data/MobGroup.h"

namespace engine {
class Collider;
}

namespace mobs {

// A trigger volume that drops its pack around itself, on the master, the first time a hero walks
// in; never in the heroes' start cell.
class MobSpawnerPlace final : public engine::Component {
 public:
  void SetPack(std::vector<MobGroup> pack) { pack_ = std::move(pack); }
  std::int32_t cellId() const { return cellId_; }
  void set_cellId(std::int32_t cellId) { cellId_ = cellId; }
  bool isSpawned() const { return isSpawned_; }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine SpawnPack();

  std::vector<MobGroup> pack_;
  bool isSpawned_ = false;
  std::int32_t cellId_ = -1;
};

}  // namespace mobs
