/*
 * Streams weaving projectiles two at a time, both from the same spot and on the same yaw.
 * CastProjectiles settles the damage and sends it with the ids reserved by BeginCast; the receiver
 * gives them to Play, which drives LaunchStep through the base coroutine.
 */
#include "src/mobskills/MobCastSpiralProjectiles.h"

#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastSpiralProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastSinProjectilesRPC", &MobCastSpiralProjectiles::CastSinProjectilesRPC, engine::Sender::Owner());
}

void MobCastSpiralProjectiles::CastProjectiles() {
  if (const std::optional<Cast> cast = BeginCast()) {
    cast->view->RPC<&MobCastSpiralProjectiles::CastSinProjectilesRPC>(
        realtime::RpcTarget::All, MobSkillCast::ModeAdjustedDamage(*cast->caster, values().damage), cast->startID,
        cast->yRot);
  }
}

void MobCastSpiralProjectiles::CastSinProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot) {
  Play(damage, startID, yRot);
}

void MobCastSpiralProjectiles::LaunchStep(mobs::MobController& caster, engine::Vector3 at, float yaw,
                                          std::int32_t firstID, int damage) {
  const engine::Quaternion rotation = MobSkillCast::YawRotation(yaw);
  MobSkillCast::LaunchWeaving(caster, at, rotation, firstID, damage, values(), 0, true);
  // The second shot differs from the first only in id and phase. Steps advance by two ids, so step
  // 3 uses offsets 6 and 7 from the start.
  MobSkillCast::LaunchWeaving(caster, at, rotation, MobSkillCast::IdAt(firstID, 1), damage, values(), kSecondPhase,
                              true);
}

}  // namespace mobskills
