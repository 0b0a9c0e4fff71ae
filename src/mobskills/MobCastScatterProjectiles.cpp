/*
 * Launches a ring of main shots on every client from one call holding damage, first id and packed
 * yaw. CastProjectiles reserves ids by the number of main shots; the receiver then spreads the
 * shots over a full turn, starting from the sent yaw.
 */
#include "src/mobskills/MobCastScatterProjectiles.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastScatterProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastMainProjectilesRPC", &MobCastScatterProjectiles::CastMainProjectilesRPC, engine::Sender::Owner());
}

void MobCastScatterProjectiles::CastProjectiles() {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) return;
  const int damage = SentDamage();
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, IdsFor(values_.mainProjectilesCount));
  network->RPC<&MobCastScatterProjectiles::CastMainProjectilesRPC>(realtime::RpcTarget::All, damage, startID,
                                                                   std::int32_t{MobSkillCast::PackYaw(transform())});
}

void MobCastScatterProjectiles::CastMainProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot) {
  mobs::MobController* controller = caster();
  if (MobSkillCast::IsPauseDelay() || !controller) return;
  const float yaw = MobSkillCast::Unpack(static_cast<std::int16_t>(yRot));
  MobSkillCast::PlayAttack(gameObject());
  // Must precede the loop, because LaunchMain is not passed the ids or the damage.
  StartCast(startID, damage);
  const int mains = values_.mainProjectilesCount;
  for (int j = 0; j < mains; ++j) {
    // Four mains turn by 0, 90, 180 and 270 degrees. With none the loop body never runs, so
    // nothing is divided by zero.
    const float turn = static_cast<float>(j) * 360.0f / static_cast<float>(mains);
    // A failed launch ends the ring early; the shots already launched are not taken back.
    if (!LaunchMain(controller->projectile(), LaunchPoint(), yaw + turn, values_.mainProjectilelifetimeOffset,
                    values_.velosityOffset)) {
      return;
    }
  }
}

}  // namespace mobskills
