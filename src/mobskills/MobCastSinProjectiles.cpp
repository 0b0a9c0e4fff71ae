/*
 * Streams single weaving projectiles along the yaw packed at the start of the cast.
 * CastProjectiles sends what BeginCast reserved, the receiver passes it to Play, and the base
 * coroutine calls LaunchStep for each shot.
 */
#include "src/mobskills/MobCastSinProjectiles.h"

#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastSinProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastSinProjectilesRPC", &MobCastSinProjectiles::CastSinProjectilesRPC, engine::Sender::Owner());
}

void MobCastSinProjectiles::CastProjectiles() {
  if (const std::optional<Cast> cast = BeginCast()) {
    // The damage is settled here, before sending, so all receivers play the stream with the same
    // number.
    cast->view->RPC<&MobCastSinProjectiles::CastSinProjectilesRPC>(
        realtime::RpcTarget::All, MobSkillCast::ModeAdjustedDamage(*cast->caster, values().damage), cast->startID,
        cast->yRot);
  }
}

void MobCastSinProjectiles::CastSinProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot) {
  Play(damage, startID, yRot);
}

void MobCastSinProjectiles::LaunchStep(mobs::MobController& caster, engine::Vector3 at, float yaw,
                                       std::int32_t firstID, int damage) {
  // One id per step, so the step's first id is the shot's own.
  MobSkillCast::LaunchWeaving(caster, at, MobSkillCast::YawRotation(yaw), firstID, damage, values(), 0, true);
}

}  // namespace mobskills
