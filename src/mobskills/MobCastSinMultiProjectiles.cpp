#include "src/mobskills/MobCastSinMultiProjectiles.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastSinMultiProjectiles::BindMethods(engine::MethodTable& t) {
  t.Method("CastMultiSinProjectilesRPC", &MobCastSinMultiProjectiles::CastMultiSinProjectilesRPC);
}

void MobCastSinMultiProjectiles::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastSinMultiProjectiles::OnPhotonInstantiate(const realtime::MessageInfo&) {
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

void MobCastSinMultiProjectiles::CastMultiProjecties() {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return;
  const int steps = values_.count > 0 ? values_.count : 0;
  const int directions = values_.castPointsCount > 0 ? values_.castPointsCount : 0;
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, steps * directions);
  const std::int32_t yRot = MobSkillCast::PackYaw(transform());
  view->RPC<&MobCastSinMultiProjectiles::CastMultiSinProjectilesRPC>(realtime::RpcTarget::All, startID, yRot);
}

void MobCastSinMultiProjectiles::CastMultiSinProjectilesRPC(std::int32_t startID, std::int32_t yRot) {
  if (MobSkillCast::IsPauseDelay()) return;
  mobs::MobController* controller = mobController_.get();
  if (!controller) return;
  MobSkillCast::PlayAttack(gameObject());
  const int damage = MobSkillCast::ModeAdjustedDamage(*controller, values_.damage);
  const float yaw = MobSkillCast::Unpack(static_cast<std::int16_t>(yRot));
  StartCoroutine(Casting(damage, startID, yaw, transform().position() + engine::Vector3(0, 1.5f, 0)));
}

engine::Routine MobCastSinMultiProjectiles::Casting(std::int32_t damage, std::int32_t startID, float yRotation,
                                                    engine::Vector3 from) {
  int next = 0;
  for (int k = 0; k < values_.count; ++k) {
    for (int p = 0; p < values_.castPointsCount; ++p) {
      mobs::MobController* controller = mobController_.get();
      if (!controller) co_return;
      MobSkillCast::LaunchWeaving(*controller, from, MobSkillCast::YawRotation(yRotation), MobSkillCast::IdAt(startID, next++),
                                  damage, values_, 0, false);
      yRotation += 360.0f / static_cast<float>(values_.castPointsCount);
    }
    co_await engine::WaitForSeconds{values_.delay};
  }
}

}  // namespace mobskills
