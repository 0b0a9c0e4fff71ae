/*
 * Sends several volleys of projectiles along fixed rays from one network call. CastProjectiles
 * reserves the ids for the whole cast and sends only the first with the packed yaw. The receiver
 * starts Volleys, which fires one projectile along each ray per volley, taking the angle from
 * RayYaw and counting the ids up as it goes.
 */
#include "src/mobskills/MobSkillProjectilesRays.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobSkillProjectilesRays::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastProjectilesRaysRPC", &MobSkillProjectilesRays::CastProjectilesRaysRPC, engine::Sender::Owner());
}

float MobSkillProjectilesRays::RayYaw(const mobs::MobSkillValues& values, float yaw, int group, int k) {
  // Example: yaw 0, 4 groups, 3 rays 10 degrees apart. Group 1 has its middle at 90, its first ray
  // at 90 - 10 * 2 / 2 = 80, and so rays at 80, 90 and 100. raysGroupsCount must not be zero.
  const float middle = yaw + static_cast<float>(group) * 360.0f / static_cast<float>(values.raysGroupsCount);
  return middle - values.angleBetweenRays * static_cast<float>(values.raysInGroup - 1) / 2.0f +
         static_cast<float>(k) * values.angleBetweenRays;
}

void MobSkillProjectilesRays::CastProjectiles() {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) return;
  // One id for each projectile of the cast: 5 in a ray, 3 rays and 4 groups take 60.
  const int ids = Count(values_.projectilesInRay) * Count(values_.raysInGroup) * Count(values_.raysGroupsCount);
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, ids);
  network->RPC<&MobSkillProjectilesRays::CastProjectilesRaysRPC>(realtime::RpcTarget::All, startID,
                                                                 MobSkillCast::PackYaw(transform()));
}

void MobSkillProjectilesRays::CastProjectilesRaysRPC(std::int32_t startID, std::int32_t yRot) {
  if (MobSkillCast::IsPauseDelay()) return;
  MobSkillCast::PlayAttack(gameObject());
  StartCoroutine(Volleys(startID, MobSkillCast::Unpack(static_cast<std::int16_t>(yRot))));
}

engine::Routine MobSkillProjectilesRays::Volleys(std::int32_t startID, float yaw) {
  const int groups = Count(values_.raysGroupsCount);
  const int rays = Count(values_.raysInGroup);
  engine::Log::Info("SpawnProjectiles: " + std::to_string(groups * rays));
  // Point and damage are taken once, so a caster that moves between volleys does not shift the
  // later ones.
  const engine::Vector3 at = LaunchPoint();
  const int damage = OwnDamage();
  std::int32_t id = startID;
  for (int volley = 0; volley < Count(values_.projectilesInRay); ++volley) {
    // Looked up again for each volley, because the caster may have gone during the wait.
    mobs::MobController* controller = caster();
    if (!controller) co_return;
    for (int g = 0; g < groups; ++g) {
      for (int k = 0; k < rays; ++k) {
        if (!MobSkillCast::Shoot(*controller, Template(), at, MobSkillCast::YawRotation(RayYaw(values_, yaw, g, k)), id,
                                 damage, values_.lifetimeOffset)) {
          co_return;
        }
        // Ids follow the order volley, group, ray. Clients agree on them only while they run these
        // loops in the same order.
        id = MobSkillCast::IdAt(id, 1);
      }
    }
    co_await engine::WaitForSeconds{values_.projectileSpawnDelay};
  }
}

}  // namespace mobskills
