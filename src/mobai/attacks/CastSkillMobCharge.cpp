/*
 * Starts one of the mob's two kinds of charge and waits on a shared flag that either kind sets
 * through the same callback.
 */
#include "src/mobai/attacks/CastSkillMobCharge.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobCharge.h"

namespace mobai {

void CastSkillMobCharge::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("point", point_);
  reader.Field("chargeAtPoint", chargeAtPoint_);
}

void CastSkillMobCharge::OnAwake() { skill_ = gameObject().GetComponent<mobskills::MobCharge>(); }

void CastSkillMobCharge::OnStart() {
  done_ = nullptr;
  mobskills::MobCharge* skill = skill_.get();
  if (!skill) return;
  // A fresh flag for each run: a callback left from an earlier charge sets only its own flag.
  done_ = std::make_shared<bool>(false);
  auto onComplete = [done = done_] { *done = true; };
  // Just one of the two inputs is used, and it is read once here; a point or target the tree sets
  // later does not reach this charge.
  if (chargeAtPoint_) {
    skill->ChargeAtPoint(onComplete, point_.Value());
  } else {
    skill->StartCharge(onComplete, target_.Value().get());
  }
}

engine::bt::TaskStatus CastSkillMobCharge::OnUpdate() {
  if (!done_) return engine::bt::TaskStatus::Failure;
  return *done_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace mobai
