/*
 * Starts the ghost's teleport on the master client and waits on a shared flag for its completion
 * callback.
 */
#include "src/mobai/attacks/CastSkillGhostTeleport.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/MobGhostTeleport.h"

namespace mobai {

void CastSkillGhostTeleport::Load(engine::bt::TaskReader& reader) { reader.Field("toCenter", toCenter_); }

void CastSkillGhostTeleport::OnAwake() { skill_ = gameObject().GetComponent<mobskills::MobGhostTeleport>(); }

void CastSkillGhostTeleport::OnStart() {
  done_ = nullptr;
  mobskills::MobGhostTeleport* skill = skill_.get();
  // Mastership matters only at the start: once the teleport has begun, OnUpdate follows the flag
  // alone.
  if (!skill || !realtime::RealtimeClient::Get().isMasterClient()) return;
  done_ = std::make_shared<bool>(false);
  skill->StartTeleport([done = done_] { *done = true; }, toCenter_);
}

engine::bt::TaskStatus CastSkillGhostTeleport::OnUpdate() {
  // No flag means OnStart turned the teleport down, so this is failure rather than a teleport
  // still under way.
  if (!done_) return engine::bt::TaskStatus::Failure;
  return *done_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace mobai
