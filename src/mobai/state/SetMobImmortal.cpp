/*
 * Finds the skill and the health once on waking, then passes the loaded flag to the skill at each
 * update that is not refused.
 */
#include "src/mobai/state/SetMobImmortal.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobSkillImmortal.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

void SetMobImmortal::Load(engine::bt::TaskReader& reader) { reader.Field("isImmortal", isImmortal_); }

void SetMobImmortal::OnAwake() {
  mobSkillImmortal_ = gameObject().GetComponent<mobskills::MobSkillImmortal>();
  mobHealth_ = gameObject().GetComponent<player::MobHealth>();
  // Reported once on waking; the updates that follow fail without logging.
  if (!mobSkillImmortal_) engine::Log::Error("SetMobImmortal on " + gameObject().name() + ": the mob has no immortality skill");
}

engine::bt::TaskStatus SetMobImmortal::OnUpdate() {
  const player::MobHealth* health = mobHealth_.get();
  mobskills::MobSkillImmortal* immortal = mobSkillImmortal_.get();
  // A missing health does not refuse the call, only one that reports death does.
  if ((health && health->isDead()) || !immortal) return engine::bt::TaskStatus::Failure;
  immortal->SetImmortal(isImmortal_);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
