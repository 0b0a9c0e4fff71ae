/*
 * Gives projectile skills their launch point, template, damage and burst, mostly by handing the
 * caster's controller and the authored values to MobSkillCast. Awake looks the controller up, and
 * the other methods cope with its absence: no template, unadjusted damage, no burst.
 */
#include "src/mobskills/MobProjectileSkill.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobProjectileSkill::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobProjectileSkill::OnPhotonInstantiate(const realtime::MessageInfo&) {
  values_.damage = MobSkillCast::BossMeleeDamage(mobController_.get(), values_.damage);
}

realtime::NetworkView* MobProjectileSkill::view() { return GetComponent<realtime::NetworkView>(); }

engine::Vector3 MobProjectileSkill::LaunchPoint() const { return transform().position() + engine::Vector3(0, 1.5f, 0); }

const std::string& MobProjectileSkill::Template() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::string kNone;
  const mobs::MobController* controller = caster();
  return controller ? MobSkillCast::ProjectileOf(*controller, values_) : kNone;
}

int MobProjectileSkill::OwnDamage() const {
  const mobs::MobController* controller = caster();
  return controller ? MobSkillCast::ModeAdjustedDamage(*controller, values_.damage) : values_.damage;
}

int MobProjectileSkill::SentDamage() const {
  const mobs::MobController* controller = caster();
  return controller ? MobSkillCast::WithBossPlayers(*controller, OwnDamage()) : values_.damage;
}

void MobProjectileSkill::Burst(engine::Rng& rng, engine::Vector3 at, float yaw, std::int32_t firstID, int damage) {
  mobs::MobController* controller = caster();
  if (!controller) return;
  for (int j = 0; j < Count(values_.count); ++j) {
    // Drawn in separate statements because C++ does not fix the order in which call arguments are
    // evaluated, and the sequence of draws would depend on it.
    const float turn = MobSkillCast::Draw(rng, values_.minRotationOffset, values_.maxRotationOffset);
    const float speed = MobSkillCast::Draw(rng, values_.minVelosityOffset, values_.maxVelosityOffset);
    if (!MobSkillCast::Shoot(*controller, Template(), at, MobSkillCast::YawRotation(yaw + turn),
                             MobSkillCast::IdAt(firstID, j), damage, values_.lifetimeOffset, speed)) {
      // One failed shot ends the burst; the remaining offsets are not drawn.
      return;
    }
  }
}

}  // namespace mobskills
