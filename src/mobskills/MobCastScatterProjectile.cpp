/*
 * Sends one main shot to all clients as damage, first id and yaw, and launches it on each from
 * that client's own launch point. The caster lookup, damage, id count and launch come from the
 * base class, which both the sending and the receiving side use.
 */
#include "src/mobskills/MobCastScatterProjectile.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastScatterProjectile::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastMainProjectileRPC", &MobCastScatterProjectile::CastMainProjectileRPC, engine::Sender::Owner());
}

void MobCastScatterProjectile::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Overwrites the damage in values_, so setting the values again after this would undo it.
  values_.damage = MobSkillCast::BossBaseDamage(caster(), values_.damage);
}

void MobCastScatterProjectile::CastProjectile() {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) return;
  const int damage = SentDamage();
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, IdsFor(1));
  network->RPC<&MobCastScatterProjectile::CastMainProjectileRPC>(realtime::RpcTarget::All, damage, startID,
                                                                 MobSkillCast::Yaw(transform()));
}

void MobCastScatterProjectile::CastMainProjectileRPC(std::int32_t damage, std::int32_t startID, float yRotation) {
  mobs::MobController* controller = caster();
  // A plain float can arrive as NaN or infinity, which would spoil the rotation, so such a cast is
  // dropped whole.
  if (MobSkillCast::IsPauseDelay() || !controller || !std::isfinite(yRotation)) return;
  MobSkillCast::PlayAttack(gameObject());
  // Comes before LaunchMain, which is given neither the ids nor the damage.
  StartCast(startID, damage);
  LaunchMain(controller->projectile(), LaunchPoint(), yRotation, values_.lifetimeOffset, values_.velosityOffset);
}

}  // namespace mobskills
