/*
 * Gives ray records their own typed way into DangerRegistry, chosen by the record type, so that
 * rays are listed apart from bombs, projectiles and zones.
 */
#pragma once
#include <vector>

#include "src/mobskills/MobRayData.h"
#include "src/mobskills/DangerRegistry.h"

namespace mobskills {

// The rays that aim or blast.
class MobsRays {
 public:
  static void AddRay(MobRayData* record) { DangerRegistry<MobRayData>::Add(record); }
  static void RemoveRay(const MobRayData* record) { DangerRegistry<MobRayData>::Remove(record); }
  static const std::vector<MobRayData*>& GetRays() { return DangerRegistry<MobRayData>::Get(); }
};

}  // namespace mobskills
