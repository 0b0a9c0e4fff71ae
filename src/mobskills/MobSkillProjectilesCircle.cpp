/*
 * Fires a ring of projectiles from one network call. CastProjectiles reserves a block of ids and
 * sends its start with the caster's packed yaw; CastProjectilesCircleRPC works out the angles, ids
 * and damage again on the receiving side, so no single projectile is sent.
 */
#include "src/mobskills/MobSkillProjectilesCircle.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobSkillProjectilesCircle::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastProjectilesCircleRPC", &MobSkillProjectilesCircle::CastProjectilesCircleRPC, engine::Sender::Owner());
}

void MobSkillProjectilesCircle::CastProjectiles() {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) return;
  // Reserved before the call: the master plays its own cast inside it.
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, Count(values_.count));
  network->RPC<&MobSkillProjectilesCircle::CastProjectilesCircleRPC>(realtime::RpcTarget::All, startID,
                                                                     MobSkillCast::PackYaw(transform()));
}

void MobSkillProjectilesCircle::CastProjectilesCircleRPC(std::int32_t startID, std::int32_t yRot) {
  if (MobSkillCast::IsPauseDelay()) return;
  MobSkillCast::PlayAttack(gameObject());
  mobs::MobController* controller = caster();
  const int n = Count(values_.count);
  // n divides the full turn below, so an empty ring has to leave here; the attack animation has
  // already been played by then.
  if (!controller || n == 0) return;
  const float yaw = MobSkillCast::Unpack(static_cast<std::int16_t>(yRot));
  const int damage = OwnDamage();
  const engine::Vector3 at = LaunchPoint();
  for (int i = 0; i < n; ++i) {
    // With n = 4 and a yaw of 30 the shots go to 30, 120, 210 and 300; i stops short of n, so the
    // first angle is not fired twice.
    const float angle = yaw + static_cast<float>(i) * 360.0f / static_cast<float>(n);
    if (!MobSkillCast::Shoot(*controller, Template(), at, MobSkillCast::YawRotation(angle), MobSkillCast::IdAt(startID, i),
                             damage, values_.lifetimeOffset, values_.velosityOffset)) {
      // One refused shot ends the ring: the angles after it are not tried.
      return;
    }
  }
}

}  // namespace mobskills
