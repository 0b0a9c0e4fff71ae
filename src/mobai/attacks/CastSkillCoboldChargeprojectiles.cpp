/*
 * Keeps the mob's charged spray going between OnStart and whichever of OnEnd or OnTreeComplete
 * comes first, with casting_ recording that a stop is still owed.
 */
#include "src/mobai/attacks/CastSkillCoboldChargeprojectiles.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/CoboldSkillCastChargeProjectiles.h"

namespace mobai {

void CastSkillCoboldChargeprojectiles::Load(engine::bt::TaskReader& reader) { reader.Field("damage", damage_); }

void CastSkillCoboldChargeprojectiles::OnAwake() {
  skill_ = gameObject().GetComponent<mobskills::CoboldSkillCastChargeProjectiles>();
}

void CastSkillCoboldChargeprojectiles::OnStart() {
  mobskills::CoboldSkillCastChargeProjectiles* skill = skill_.get();
  if (!skill) return;
  skill->StartCast(damage_.Value());
  casting_ = true;
}

// Never succeeds by itself: the task runs until the tree leaves it, and fails if no spray was
// started.
engine::bt::TaskStatus CastSkillCoboldChargeprojectiles::OnUpdate() {
  return casting_ ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Failure;
}

void CastSkillCoboldChargeprojectiles::OnEnd() { Stop(); }
void CastSkillCoboldChargeprojectiles::OnTreeComplete() { Stop(); }

// Once per spray: the tree's stop both leaves the task and completes.
void CastSkillCoboldChargeprojectiles::Stop() {
  if (!casting_) return;
  // Lowered before the stop, so a second call returns early and the next run without a skill fails
  // instead of seeming to spray.
  casting_ = false;
  // Fetched again because the component may have gone since the spray began.
  if (mobskills::CoboldSkillCastChargeProjectiles* skill = skill_.get()) skill->StopCast();
}

}  // namespace mobai
