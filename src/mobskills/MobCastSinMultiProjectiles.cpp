/*
 * Fires rings of weaving projectiles, with the timing left to the base stream. CastMultiProjecties
 * has BeginCast reserve the ids and sends them with the packed yaw; the receiver works out the
 * damage and hands over to Play, whose coroutine calls LaunchStep once per step.
 */
#include "src/mobskills/MobCastSinMultiProjectiles.h"

#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastSinMultiProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastMultiSinProjectilesRPC", &MobCastSinMultiProjectiles::CastMultiSinProjectilesRPC, engine::Sender::Owner());
}

void MobCastSinMultiProjectiles::CastMultiProjecties() {
  if (const std::optional<Cast> cast = BeginCast()) {
    cast->view->RPC<&MobCastSinMultiProjectiles::CastMultiSinProjectilesRPC>(realtime::RpcTarget::All, cast->startID,
                                                                             cast->yRot);
  }
}

void MobCastSinMultiProjectiles::CastMultiSinProjectilesRPC(std::int32_t startID, std::int32_t yRot) {
  // The damage is derived from the controller, so without one the cast is dropped.
  if (mobs::MobController* controller = caster()) {
    Play(MobSkillCast::ModeAdjustedDamage(*controller, values().damage), startID, yRot);
  }
}

void MobCastSinMultiProjectiles::LaunchStep(mobs::MobController& caster, engine::Vector3 at, float yaw,
                                            std::int32_t firstID, int damage) {
  const int directions = IdsPerStep();
  for (int p = 0; p < directions; ++p) {
    // With 4 directions and a yaw of 30 the shots go to 30, 120, 210 and 300. With none the loop
    // is skipped, so there is no division by zero.
    const float turned = yaw + 360.0f * static_cast<float>(p) / static_cast<float>(directions);
    MobSkillCast::LaunchWeaving(caster, at, MobSkillCast::YawRotation(turned), MobSkillCast::IdAt(firstID, p), damage,
                                values(), 0, false);
  }
}

}  // namespace mobskills
