/*
 * Turns the time of the last attack into a moment when the next is allowed, and waits for it.
 * OnStart fixes that moment, so later changes to attackCd do not move a wait already begun.
 */
#include "src/mobai/wait/WaitCd.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

using engine::bt::TaskStatus;

void WaitCd::Load(engine::bt::TaskReader& reader) {
  reader.Field("lastAttackTime", lastAttackTime_);
  reader.Field("attackCd", attackCd_);
}

void WaitCd::OnAwake() { params_ = gameObject().GetComponent<player::PlayerParams>(); }

void WaitCd::OnStart() {
  isComplete_ = false;
  const player::PlayerParams* params = params_.get();
  const float cd = attackCd_.Value() * (params ? params->cdCoef() : 1.0f);
  const float now = TaskClock::Now();
  const float elapsed = now - lastAttackTime_.Value();
  // With attackCd 4, a coefficient of 0.5 and 1.5 s elapsed, cd is 2 and 0.5 s remain; after 5 s
  // nothing remains.
  readyAt_ = now + (cd > elapsed ? cd - elapsed : 0.0f);
  // A cooldown already over completes within the start.
  if (now >= readyAt_) Complete();
}

TaskStatus WaitCd::OnUpdate() {
  // The flag keeps lastAttackTime from being written again after completion.
  if (!isComplete_ && TaskClock::Now() >= readyAt_) Complete();
  return isComplete_ ? TaskStatus::Success : TaskStatus::Running;
}

void WaitCd::Complete() {
  isComplete_ = true;
  lastAttackTime_.SetValue(TaskClock::Now());
}

}  // namespace mobai
