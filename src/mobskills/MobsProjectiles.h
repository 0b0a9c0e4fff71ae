/*
 * Forwards adding, removing and reading of mob projectile records to the DangerRegistry for that
 * type; callers pass pointers to their records, and readers get a reference, not a copy.
 */
#pragma once
#include <vector>

#include "src/mobskills/MobProjectileData.h"
#include "src/mobskills/DangerRegistry.h"

namespace mobskills {

// The mob projectiles in flight.
class MobsProjectiles {
 public:
  static void AddProjectile(MobProjectileData* record) { DangerRegistry<MobProjectileData>::Add(record); }
  static void RemoveProjectile(const MobProjectileData* record) { DangerRegistry<MobProjectileData>::Remove(record); }
  static const std::vector<MobProjectileData*>& GetProjectiles() { return DangerRegistry<MobProjectileData>::Get(); }
};

}  // namespace mobskills
