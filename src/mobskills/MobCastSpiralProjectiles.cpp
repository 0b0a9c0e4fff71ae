#include "src/mobskills/MobCastSpiralProjectiles.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastSpiralProjectiles::BindMethods(engine::MethodTable& t) {
  t.Method("CastSinProjectilesRPC", &MobCastSpiralProjectiles::CastSinProjectilesRPC);
}

void MobCastSpiralProjectiles::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastSpiralProjectiles::OnPhotonInstantiate(const realtime::MessageInfo&) {
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

void MobCastSpiralProjectiles::CastProjectiles() {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return;
  const int pairs = values_.count > 0 ? values_.count : 0;
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, 2 * pairs);
  const std::int32_t yRot = MobSkillCast::PackYaw(transform());
  const std::int32_t damage = MobSkillCast::ModeAdjustedDamage(*controller, values_.damage);
  view->RPC<&MobCastSpiralProjectiles::CastSinProjectilesRPC>(realtime::RpcTarget::All, damage, startID, yRot);
}

void MobCastSpiralProjectiles::CastSinProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot) {
  if (MobSkillCast::IsPauseDelay()) return;
  MobSkillCast::PlayAttack(gameObject());
  const float yaw = MobSkillCast::Unpack(static_cast<std::int16_t>(yRot));
  if (cast_) StopCoroutine(cast_);
  cast_ = StartCoroutine(Casting(damage, startID, yaw));
}

engine::Routine MobCastSpiralProjectiles::Casting(std::int32_t damage, std::int32_t startID, float yRotation) {
  const engine::Quaternion rotation = MobSkillCast::YawRotation(yRotation);
  for (int k = 0; k < values_.count; ++k) {
    mobs::MobController* controller = mobController_.get();
    if (!controller) break;
    const engine::Vector3 at = transform().position();
    MobSkillCast::LaunchWeaving(*controller, at, rotation, MobSkillCast::IdAt(startID, 2 * k), damage, values_, 0, true);
    MobSkillCast::LaunchWeaving(*controller, at, rotation, MobSkillCast::IdAt(startID, 2 * k + 1), damage, values_,
                                kSecondPhase, true);
    co_await engine::WaitForSeconds{values_.delay};
  }
  cast_ = {};
}

}  // namespace mobskills
