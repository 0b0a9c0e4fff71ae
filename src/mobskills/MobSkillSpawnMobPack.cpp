/*
 * Places a pack of mobs round a point through the nearby arena, on the master client only.
 */
#include "src/mobskills/MobSkillSpawnMobPack.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/BossSpawner.h"

namespace mobskills {

engine::Vector3 MobSkillSpawnMobPack::PlaceOf(engine::Vector3 point, int k) {
  // k = 0 takes the point itself. k = 1 is at angle 0, two units along +x, k = 2 at 45 degrees,
  // and k = 9 reaches 360, the place of k = 1 again.
  if (k < 1) return point;
  return point + engine::Quat::Euler(0, kRingStep * static_cast<float>(k - 1), 0) * engine::Vector3(kRingRadius, 0, 0);
}

void MobSkillSpawnMobPack::Spawn(engine::Vector3 point) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position());
  if (!arena) {
    engine::Log::Error("MobSkillSpawnMobPack: no boss room near " + gameObject().name() + "; no pack");
    return;
  }
  for (int k = 0; k < values_.count; ++k) {
    arena->SpawnMob(values_.prefab, PlaceOf(point, k), engine::Quaternion(1, 0, 0, 0), 1);
  }
}

}  // namespace mobskills
