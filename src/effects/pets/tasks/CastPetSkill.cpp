/*
 * Looks up a pet skill by name on wake, then triggers it on update with or without the shared
 * target.
 */
#include "src/effects/pets/tasks/CastPetSkill.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/effects/pets/PetSkill.h"

namespace effects {

using engine::bt::TaskStatus;

void CastPetSkill::Load(engine::bt::TaskReader& reader) {
  reader.Field("skill", skill_);
  reader.Field("target", target_);
  reader.Field("isCastTotarget", isCastTotarget_);
}

void CastPetSkill::OnAwake() { cached_ = PetSkill::Find(gameObject(), skill_); }

TaskStatus CastPetSkill::OnUpdate() {
  if (PetSkill* skill = cached_.get()) {
    if (isCastTotarget_) {
      skill->CastToTarget(target_.Value().get());
    } else {
      skill->Cast();
    }
  }
  // Success says nothing about the cast: it is also returned when no skill was found.
  return TaskStatus::Success;
}

}  // namespace effects
