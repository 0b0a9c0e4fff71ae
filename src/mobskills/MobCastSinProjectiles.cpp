#include "src/mobskills/MobCastSinProjectiles.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastSinProjectiles::BindMethods(engine::MethodTable& t) {
  t.Method("CastSinProjectilesRPC", &MobCastSinProjectiles::CastSinProjectilesRPC);
}

void MobCastSinProjectiles::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastSinProjectiles::OnPhotonInstantiate(const realtime::MessageInfo&) {
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

void MobCastSinProjectiles::CastProjectiles() {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return;
  // Reserved before the call: the master plays its own cast inside it.
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, values_.count);
  const std::int32_t yRot = MobSkillCast::PackYaw(transform());
  const std::int32_t damage = MobSkillCast::ModeAdjustedDamage(*controller, values_.damage);
  view->RPC<&MobCastSinProjectiles::CastSinProjectilesRPC>(realtime::RpcTarget::All, damage, startID, yRot);
}

void MobCastSinProjectiles::CastSinProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot) {
  if (MobSkillCast::IsPauseDelay()) return;
  MobSkillCast::PlayAttack(gameObject());
  const float yaw = MobSkillCast::Unpack(static_cast<std::int16_t>(yRot));
  if (cast_) StopCoroutine(cast_);
  cast_ = StartCoroutine(Casting(damage, startID, yaw));
}

engine::Routine MobCastSinProjectiles::Casting(std::int32_t damage, std::int32_t startID, float yRotation) {
  const engine::Quaternion rotation = MobSkillCast::YawRotation(yRotation);
  for (int k = 0; k < values_.count; ++k) {
    mobs::MobController* controller = mobController_.get();
    if (!controller) break;
    MobSkillCast::LaunchWeaving(*controller, transform().position(), rotation, MobSkillCast::IdAt(startID, k), damage,
                                values_, 0, true);
    co_await engine::WaitForSeconds{values_.delay};
  }
  cast_ = {};
}

}  // namespace mobskills
