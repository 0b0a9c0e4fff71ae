/*
 * Fires a mob's main shots one at a time from a coroutine that each client runs for itself.
 * CastProjectiles reserves ids for the whole cast, then sends the first id, the packed yaw and a
 * seed in one call; the receiver unpacks the yaw and starts CastQueue. The deviations are drawn
 * from that seed in shot order, so the clients agree on the directions without further messages.
 */
#include "src/mobskills/MobCastScatterProjectilesQueue.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Rng.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastScatterProjectilesQueue::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastQueueMainProjectilesRPC", &MobCastScatterProjectilesQueue::CastQueueMainProjectilesRPC,
        engine::Sender::Owner());
}

void MobCastScatterProjectilesQueue::CastProjectiles() {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) return;
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, IdsFor(values_.mainProjectilesCount));
  network->RPC<&MobCastScatterProjectilesQueue::CastQueueMainProjectilesRPC>(
      realtime::RpcTarget::All, startID, std::int32_t{MobSkillCast::PackYaw(transform())},
      MobSkillCast::DrawShortSeed());
}

void MobCastScatterProjectilesQueue::CastQueueMainProjectilesRPC(std::int32_t startID, std::int32_t yRot,
                                                                 std::int32_t seed) {
  StartCoroutine(CastQueue(startID, MobSkillCast::Unpack(static_cast<std::int16_t>(yRot)), seed));
}

engine::Routine MobCastScatterProjectilesQueue::CastQueue(std::int32_t startID, float yaw, std::int32_t seed) {
  MobSkillCast::PlayAttack(gameObject());
  StartCast(startID, OwnDamage());
  // Local to this cast, so overlapping casts can't disturb each other's sequence.
  engine::Rng rng(static_cast<std::uint32_t>(seed));
  // A spread of 30 gives 15, so shots leave between yaw - 15 and yaw + 15.
  const float half = values_.mainProjectileSpreadAngle / 2;
  for (int j = 0; j < values_.mainProjectilesCount; ++j) {
    // Exactly one draw per shot: an extra or skipped draw on one client would turn its later shots
    // differently.
    const float deviation = MobSkillCast::Draw(rng, -half, half);
    // The launch point is asked for again at each shot, while the yaw stays as sent. A failed
    // launch ends the queue.
    if (!LaunchMain(Template(), LaunchPoint(), yaw + deviation, values_.mainProjectilelifetimeOffset,
                    values_.mainProjectileVelosityOffset)) {
      co_return;
    }
    co_await engine::WaitForSeconds{values_.mainProjectileCastDelay};
  }
}

}  // namespace mobskills
