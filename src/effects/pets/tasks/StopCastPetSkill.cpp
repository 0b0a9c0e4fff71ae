/*
 * Finds a pet skill by name on wake and asks it to stop casting on update.
 */
#include "src/effects/pets/tasks/StopCastPetSkill.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/effects/pets/PetSkill.h"

namespace effects {

using engine::bt::TaskStatus;

void StopCastPetSkill::Load(engine::bt::TaskReader& reader) { reader.Field("skill", skill_); }

void StopCastPetSkill::OnAwake() { cached_ = PetSkill::Find(gameObject(), skill_); }

TaskStatus StopCastPetSkill::OnUpdate() {
  if (PetSkill* skill = cached_.get()) skill->StopCast();
  // Success is returned even when no skill was found to stop.
  return TaskStatus::Success;
}

}  // namespace effects
