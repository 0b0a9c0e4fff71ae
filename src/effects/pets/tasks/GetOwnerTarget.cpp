/*
 * Borrows the target of the owner's projectile skill for the pet, holding on to that skill between
 * runs and reading its target on each update.
 */
#include "src/effects/pets/tasks/GetOwnerTarget.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/effects/pets/PetController.h"

namespace effects {

using engine::bt::TaskStatus;

void GetOwnerTarget::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void GetOwnerTarget::OnStart() {
  // The lookup is repeated on later starts for as long as no skill is held.
  if (ownerSkill_) return;
  const PetController* controller = gameObject().GetComponent<PetController>();
  const engine::GameObject* owner = controller ? controller->GetOwner() : nullptr;
  ownerSkill_ = owner ? owner->GetComponent<skills::CastProjectileSkill>() : nullptr;
}

TaskStatus GetOwnerTarget::OnUpdate() {
  skills::CastProjectileSkill* skill = ownerSkill_.get();
  if (!skill) return TaskStatus::Failure;
  engine::GameObject* target = skill->GetTarget();
  // An inactive target is written as null, and the task still succeeds.
  target_.SetValue(engine::Ref<engine::GameObject>(target && target->activeInHierarchy() ? target : nullptr));
  return TaskStatus::Success;
}

}  // namespace effects
