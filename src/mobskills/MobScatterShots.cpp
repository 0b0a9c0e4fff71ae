/*
 * Launches main shots and, when one's flight time runs out, a fan of splinters from that spot.
 * StartCast has to come first, since LaunchMain and Burst both take the damage and a shared
 * running id from it. Ids are handed out in launch order, so splinters continue wherever the
 * latest launch left off.
 */
#include "src/mobskills/MobScatterShots.h"

#include "engine/GameObject.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/projectiles/Projectile.h"

namespace mobskills {

void MobScatterShots::StartCast(std::int32_t startID, int damage) {
  projectileID_ = startID;
  fullDamage_ = damage;
}

bool MobScatterShots::LaunchMain(const std::string& templateName, engine::Vector3 at, float yaw, float lifetimeOffset,
                                 float velocityOffset) {
  mobs::MobController* controller = caster();
  if (!controller) return false;
  skills::Projectile* main =
      MobSkillCast::Launch(*controller, templateName, at, MobSkillCast::YawRotation(yaw), projectileID_, fullDamage_);
  if (!main) return false;
  // Advanced only after a launch, so a failed one uses up no id.
  projectileID_ = MobSkillCast::IdAt(projectileID_, 1);
  main->SetLifetimeOffset(lifetimeOffset);
  main->SetVelocityOffset(velocityOffset);
  main->SetFxScale(MobSkillCast::kMainFxScale);
  // The shot may outlive this component, so it holds a Ref and the callback does nothing once that
  // is empty.
  const engine::Ref<MobScatterShots> self(this);
  main->SetOnProjectileTimeOver([self](skills::Projectile& shot) {
    if (MobScatterShots* skill = self.get()) skill->Burst(shot);
  });
  main->Run();
  return true;
}

int MobScatterShots::IdsFor(int mains) const {
  // With 3 mains and 5 splinters each, 3 × (5 + 1) = 18 ids.
  return Count(mains) * (Count(values_.count) + 1);
}

void MobScatterShots::Burst(const skills::Projectile& main) {
  mobs::MobController* controller = caster();
  if (!controller || values_.count < 1) return;
  // Takes back the id after the last splinter, so the next burst or main shot doesn't reuse one.
  projectileID_ = MobSkillCast::Burst(*controller, controller->projectile(), main, values_.count, values_.spreadAngle,
                                      projectileID_, fullDamage_, 0, values_.velosityOffset);
}

}  // namespace mobskills
