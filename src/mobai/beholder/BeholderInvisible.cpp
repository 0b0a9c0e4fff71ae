/*
 * Two tasks that hide a beholder and show it again after a set time. The first writes the start of
 * the hiding into curInvisTime and the second counts from that value, so both fields must be bound
 * to the same shared variable and the hiding task must run first.
 */
#include "src/mobai/beholder/BeholderInvisible.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/mobskills/beholder/BeholderInvisController.h"

namespace mobai {

using engine::bt::TaskStatus;

void BeholderInvisible::Load(engine::bt::TaskReader& reader) { reader.Field("curInvisTime", curInvisTime_); }

void BeholderInvisible::OnAwake() { controller_ = gameObject().GetComponent<mobskills::BeholderInvisController>(); }

void BeholderInvisible::OnStart() {
  curInvisTime_.SetValue(TaskClock::Now());
  if (mobskills::BeholderInvisController* controller = controller_.get()) controller->SetInvisible();
}

void BeholderVisible::Load(engine::bt::TaskReader& reader) {
  reader.Field("invisibleTime", invisibleTime_);
  reader.Field("curInvisTime", curInvisTime_);
}

void BeholderVisible::OnAwake() { controller_ = gameObject().GetComponent<mobskills::BeholderInvisController>(); }

void BeholderVisible::OnStart() {
  // Set before the coroutine starts, because an elapsed hiding time lets it clear the flag without
  // waiting a frame.
  isRun_ = true;
  StartCoroutine(WaitAndShow());
}

TaskStatus BeholderVisible::OnUpdate() { return isRun_ ? TaskStatus::Running : TaskStatus::Success; }

// Hidden at 10 for 3 seconds, the beholder shows at 13, even if this task starts at 12. Both
// values are read every frame, so a new start time prolongs the wait.
engine::Routine BeholderVisible::WaitAndShow() {
  while (TaskClock::Now() < curInvisTime_.Value() + invisibleTime_.Value()) co_await engine::NextFrame{};
  if (mobskills::BeholderInvisController* controller = controller_.get()) controller->SetVisible();
  isRun_ = false;
}

}  // namespace mobai
