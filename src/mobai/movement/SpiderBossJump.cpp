/*
 * Starts the jump skill and follows it through done_, which has three states: null when no jump
 * was started, false while one runs, true once the skill has called back.
 */
#include "src/mobai/movement/SpiderBossJump.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/MobSkillSpiderBossJump.h"

namespace mobai {

void SpiderBossJump::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void SpiderBossJump::OnAwake() { skill_ = gameObject().GetComponent<mobskills::MobSkillSpiderBossJump>(); }

void SpiderBossJump::OnStart() {
  done_ = nullptr;
  mobskills::MobSkillSpiderBossJump* skill = skill_.get();
  if (!skill || !realtime::RealtimeClient::Get().isMasterClient()) return;
  done_ = std::make_shared<bool>(false);
  // The callback owns its own copy of the pointer, so a late call from an earlier jump sets that
  // jump's flag and not the current one.
  skill->StartJump(target_.Value().get(), [done = done_] { *done = true; });
}

engine::bt::TaskStatus SpiderBossJump::OnUpdate() {
  if (!done_) return engine::bt::TaskStatus::Failure;
  return *done_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace mobai
