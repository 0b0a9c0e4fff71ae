/*
 * Hands the shared target to the projectile skill component found on the pet at wake, once per
 * update.
 */
#include "src/effects/pets/tasks/CastPetProjectile.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"

namespace effects {

void CastPetProjectile::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void CastPetProjectile::OnAwake() { skill_ = gameObject().GetComponent<PetCastProjectileSkill>(); }

engine::bt::TaskStatus CastPetProjectile::OnUpdate() {
  // A pet without the skill skips the shot, and the task still succeeds.
  if (PetCastProjectileSkill* skill = skill_.get()) skill->CastToTarget(target_.Value().get());
  return engine::bt::TaskStatus::Success;
}

}  // namespace effects
