/*
 * Registers one listener in OnAwake that merely sets received_; OnUpdate polls the flag and clears
 * it on success, so several events between two updates count as one.
 */
#include "engine/bt/WaitForEvent.h"

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskReader.h"

namespace engine::bt {

WaitForEvent::~WaitForEvent() {
  // The callback holds this, so it must be removed before the task goes. Zero means OnAwake never
  // registered it.
  if (listener_ != 0) tree().UnregisterEvent(listener_);
}

void WaitForEvent::Load(TaskReader& reader) {
  reader.Field("eventName", eventName_);
  if (eventName_.empty()) reader.Fail("eventName", "missing");
}

void WaitForEvent::OnAwake() {
  listener_ = tree().RegisterEvent(eventName_, [this] { received_ = true; });
}

TaskStatus WaitForEvent::OnUpdate() {
  if (!received_) return TaskStatus::Running;
  received_ = false;
  return TaskStatus::Success;
}

void WaitForEvent::OnTreeComplete() {
  // Drops an event left unused, so the tree's next run does not succeed on it.
  received_ = false;
}

}  // namespace engine::bt
