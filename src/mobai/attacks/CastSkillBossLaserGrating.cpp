/*
 * Starts the boss's laser grating on the master client and polls a shared flag until the skill's
 * callback sets it.
 */
#include "src/mobai/attacks/CastSkillBossLaserGrating.h"

#include "engine/GameObject.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/BossSkillLaserGrating.h"

namespace mobai {

void CastSkillBossLaserGrating::OnAwake() { skill_ = gameObject().GetComponent<mobskills::BossSkillLaserGrating>(); }

void CastSkillBossLaserGrating::OnStart() {
  done_ = nullptr;
  mobskills::BossSkillLaserGrating* skill = skill_.get();
  if (!skill || !realtime::RealtimeClient::Get().isMasterClient()) return;
  // Made before the cast, so the callback has a flag to set even if it is called at once.
  done_ = std::make_shared<bool>(false);
  skill->Cast([done = done_] { *done = true; });
}

engine::bt::TaskStatus CastSkillBossLaserGrating::OnUpdate() {
  // Mastership is tested on every update, so losing it mid-cast fails the task even when the flag
  // is already set.
  if (!realtime::RealtimeClient::Get().isMasterClient() || !done_) return engine::bt::TaskStatus::Failure;
  return *done_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace mobai
