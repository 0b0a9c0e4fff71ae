/*
 * Gates a named pet skill for the behaviour tree by target, cooldown and distance. The skill is
 * looked up once on wake and kept, while the target is read from the shared variable on each
 * update, so it may change between checks.
 */
#include "src/effects/pets/tasks/CanPetCastSkill.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "src/effects/pets/PetSkill.h"
#include "src/player/health/MobHealth.h"

namespace effects {

using engine::bt::TaskStatus;

void CanPetCastSkill::Load(engine::bt::TaskReader& reader) {
  reader.Field("skill", skill_);
  reader.Field("target", target_);
  reader.Field("checkTargetCollider", checkTargetCollider_);
}

void CanPetCastSkill::OnAwake() { cached_ = PetSkill::Find(gameObject(), skill_); }

TaskStatus CanPetCastSkill::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  const PetSkill* skill = cached_.get();
  if (!target || !skill) return TaskStatus::Failure;
  // A target without MobHealth passes this test; only a mob flagged to be ignored by pets is
  // refused.
  if (const auto* mob = target->GetComponent<player::MobHealth>(); mob && mob->IsIgnoreForPets()) return TaskStatus::Failure;
  // A skill used at time 10 with a cooldown of 3 is refused until 13 and allowed from 13 on.
  if (engine::Time::time() < skill->GetLastTimeSkillUse() + skill->GetSkillCd()) return TaskStatus::Failure;
  float reach = skill->GetSkillRange();
  if (checkTargetCollider_) {
    if (const auto* capsule = target->GetComponent<engine::CapsuleCollider>()) {
      reach += capsule->radius();
    } else if (const auto* box = target->GetComponent<engine::BoxCollider>()) {
      // Half the box diagonal stands in for a radius: a box of size (2, 2, 1) has a diagonal of 3
      // and adds 1.5.
      reach += glm::length(box->size()) * 0.5f;
    } else if (const auto* sphere = target->GetComponent<engine::SphereCollider>()) {
      reach += sphere->radius();
    }
  }
  return glm::distance(target->transform().position(), transform().position()) <= reach ? TaskStatus::Success
                                                                                         : TaskStatus::Failure;
}

}  // namespace effects
