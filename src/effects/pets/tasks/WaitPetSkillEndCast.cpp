/*
 * Turns a pet skill's end-of-cast event into a task result through a flag that the subscription
 * sets and OnUpdate reads.
 */
#include "src/effects/pets/tasks/WaitPetSkillEndCast.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/effects/pets/PetSkill.h"

namespace effects {

using engine::bt::TaskStatus;

WaitPetSkillEndCast::~WaitPetSkillEndCast() {
  // The handler captures this, so it must be removed before the task goes away.
  if (PetSkill* skill = subscribed_.get(); skill && handler_) skill->UnsubscribeOnEndCast(handler_);
}

void WaitPetSkillEndCast::Load(engine::bt::TaskReader& reader) { reader.Field("skill", skill_); }

void WaitPetSkillEndCast::OnAwake() {
  PetSkill* skill = PetSkill::Find(gameObject(), skill_);
  if (!skill) return;
  subscribed_ = skill;
  handler_ = skill->SubscribeOnEndCast([this] { complete_ = true; });
}

// Clears an end of cast seen before entry, so only one that comes after it completes the task.
void WaitPetSkillEndCast::OnStart() { complete_ = false; }

TaskStatus WaitPetSkillEndCast::OnUpdate() { return complete_ ? TaskStatus::Success : TaskStatus::Running; }

}  // namespace effects
