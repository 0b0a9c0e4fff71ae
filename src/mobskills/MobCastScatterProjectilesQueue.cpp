#include "src/mobskills/MobCastScatterProjectilesQueue.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastScatterProjectilesQueue::BindMethods(engine::MethodTable& t) {
  t.Method("CastQueueMainProjectilesRPC", &MobCastScatterProjectilesQueue::CastQueueMainProjectilesRPC);
}

void MobCastScatterProjectilesQueue::CastProjectiles() {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) return;
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, IdsFor(values_.mainProjectilesCount));
  network->RPC<&MobCastScatterProjectilesQueue::CastQueueMainProjectilesRPC>(
      realtime::RpcTarget::All, startID, std::int32_t{MobSkillCast::PackYaw(transform())});
}

void MobCastScatterProjectilesQueue::CastQueueMainProjectilesRPC(std::int32_t startID, std::int32_t yRot) {
  StartCoroutine(CastQueue(startID, MobSkillCast::Unpack(static_cast<std::int16_t>(yRot))));
}

engine::Routine MobCastScatterProjectilesQueue::CastQueue(std::int32_t startID, float yaw) {
  MobSkillCast::PlayAttack(gameObject());
  StartCast(startID, OwnDamage());
  const float half = values_.mainProjectileSpreadAngle / 2;
  for (int j = 0; j < values_.mainProjectilesCount; ++j) {
    const float deviation = engine::Random::Range(-half, half);
    if (!LaunchMain(Template(), LaunchPoint(), yaw + deviation, values_.mainProjectilelifetimeOffset,
                    values_.mainProjectileVelosityOffset)) {
      co_return;
    }
    co_await engine::WaitForSeconds{values_.mainProjectileCastDelay};
  }
}

}  // namespace mobskills
