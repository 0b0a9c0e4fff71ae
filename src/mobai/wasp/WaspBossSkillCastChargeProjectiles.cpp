/*
 * Starts the boss's charge skill and follows it through a shared flag that the skill's callback
 * sets. An empty done_ means no dash was started, which OnUpdate reports as failure.
 */
#include "src/mobai/wasp/WaspBossSkillCastChargeProjectiles.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/WaspBossChargeProjectiles.h"

namespace mobai {

void WaspBossSkillCastChargeProjectiles::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void WaspBossSkillCastChargeProjectiles::OnAwake() {
  skill_ = gameObject().GetComponent<mobskills::WaspBossChargeProjectiles>();
}

void WaspBossSkillCastChargeProjectiles::OnStart() {
  done_ = nullptr;
  mobskills::WaspBossChargeProjectiles* skill = skill_.get();
  if (!skill || !realtime::RealtimeClient::Get().isMasterClient()) return;
  // Each run gets its own flag, made before the call. A late callback from an earlier dash sets
  // only the old flag, and one that came during the call would still be seen.
  done_ = std::make_shared<bool>(false);
  skill->StartChargeProjectiles([done = done_] { *done = true; }, target_.Value().get());
}

engine::bt::TaskStatus WaspBossSkillCastChargeProjectiles::OnUpdate() {
  if (!done_) return engine::bt::TaskStatus::Failure;
  return *done_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace mobai
