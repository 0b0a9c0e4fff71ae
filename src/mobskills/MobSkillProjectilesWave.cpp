/*
 * Waits out a delay, then fires a fan of projectiles from one network call. CastProjectiles only
 * starts the Delayed coroutine, which checks the caster after the wait, reserves the ids and sends
 * the call; CastProjectilesWaveRPC passes the fan to LaunchFan in a single step.
 */
#include "src/mobskills/MobSkillProjectilesWave.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/MobHealth.h"

namespace mobskills {

void MobSkillProjectilesWave::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastProjectilesWaveRPC", &MobSkillProjectilesWave::CastProjectilesWaveRPC, engine::Sender::Owner());
}

void MobSkillProjectilesWave::CastProjectiles() { StartCoroutine(Delayed()); }

engine::Routine MobSkillProjectilesWave::Delayed() {
  co_await engine::WaitForSeconds{values_.castDelay};
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  const auto* health = GetComponent<player::MobHealth>();
  // Tested after the wait, since the mob may have died or lost its parts during it. A mob with no
  // health component counts as alive.
  if (!controller || !network || (health && health->isDead())) co_return;
  // Reserved only once the cast is certain to be sent, so a cancelled one uses no ids.
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, Count(values_.count));
  network->RPC<&MobSkillProjectilesWave::CastProjectilesWaveRPC>(realtime::RpcTarget::All, startID,
                                                                 MobSkillCast::PackYaw(transform()));
}

void MobSkillProjectilesWave::CastProjectilesWaveRPC(std::int32_t startID, std::int32_t yRot) {
  mobs::MobController* controller = caster();
  if (!controller) return;
  // The template comes from the controller, so a client without one fires nothing.
  MobSkillCast::LaunchFan(*controller, controller->projectile(), LaunchPoint(),
                          MobSkillCast::Unpack(static_cast<std::int16_t>(yRot)), Count(values_.count), values_.waveAngle,
                          startID, OwnDamage(), values_.lifetimeOffset, values_.velosityOffset);
}

}  // namespace mobskills
