#include "src/mobskills/MobCastScatterProjectiles.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/projectiles/Projectile.h"

namespace mobskills {

void MobCastScatterProjectiles::BindMethods(engine::MethodTable& t) {
  t.Method("CastMainProjectilesRPC", &MobCastScatterProjectiles::CastMainProjectilesRPC);
}

void MobCastScatterProjectiles::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastScatterProjectiles::CastProjectiles() {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return;
  const int damage =
      MobSkillCast::WithBossPlayers(*controller, MobSkillCast::ModeAdjustedDamage(*controller, values_.damage));
  // One id per main shot and per splinter of each.
  const int mains = values_.mainProjectilesCount > 0 ? values_.mainProjectilesCount : 0;
  const int splinters = values_.count > 0 ? values_.count : 0;
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, mains * (splinters + 1));
  view->RPC<&MobCastScatterProjectiles::CastMainProjectilesRPC>(realtime::RpcTarget::All, damage, startID,
                                                                std::int32_t{MobSkillCast::PackYaw(transform())});
}

void MobCastScatterProjectiles::CastMainProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot) {
  if (MobSkillCast::IsPauseDelay()) return;
  mobs::MobController* controller = mobController_.get();
  if (!controller) return;
  const float yaw = MobSkillCast::Unpack(static_cast<std::int16_t>(yRot));
  MobSkillCast::PlayAttack(gameObject());
  projectileID_ = startID;
  fullDamage_ = damage;
  const int mains = values_.mainProjectilesCount;
  const engine::Vector3 firePoint = transform().position() + engine::Vector3(0, 1.5f, 0);
  const engine::Ref<MobCastScatterProjectiles> self(this);
  for (int j = 0; j < mains; ++j) {
    const float turn = static_cast<float>(j) * 360.0f / static_cast<float>(mains);
    skills::Projectile* main = MobSkillCast::Launch(*controller, controller->projectile(), firePoint,
                                                    MobSkillCast::YawRotation(yaw + turn), projectileID_, fullDamage_);
    if (!main) return;
    projectileID_ = MobSkillCast::IdAt(projectileID_, 1);
    main->SetLifetimeOffset(values_.mainProjectilelifetimeOffset);
    main->SetVelocityOffset(values_.velosityOffset);
    main->SetOnProjectileTimeOver([self](skills::Projectile& shot) {
      if (MobCastScatterProjectiles* skill = self.get()) skill->Burst(shot);
    });
    main->Run();
  }
}

void MobCastScatterProjectiles::Burst(const skills::Projectile& main) {
  mobs::MobController* controller = mobController_.get();
  if (!controller || values_.count < 1) return;
  projectileID_ = MobSkillCast::Burst(*controller, controller->projectile(), main, values_.count, values_.spreadAngle,
                                      projectileID_, fullDamage_, 0, values_.velosityOffset);
}

}  // namespace mobskills
