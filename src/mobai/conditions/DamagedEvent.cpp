/*
 * Latches damage reports in a flag that the next update consumes, so several hits between updates
 * give one success.
 */
#include "src/mobai/conditions/DamagedEvent.h"

#include "engine/GameObject.h"
#include "src/mobs/AgroController.h"

namespace mobai {

using engine::bt::TaskStatus;

DamagedEvent::~DamagedEvent() {
  // The listener captures this, so it must not outlive the task.
  if (mobs::AgroController* agro = agro_.get()) agro->onAgroAfterDamage.Unsubscribe(listener_);
}

void DamagedEvent::OnAwake() {
  agro_ = gameObject().GetComponent<mobs::AgroController>();
  if (mobs::AgroController* agro = agro_.get()) listener_ = agro->onAgroAfterDamage.Subscribe([this] { damaged_ = true; });
}

TaskStatus DamagedEvent::OnUpdate() {
  if (!damaged_) return TaskStatus::Failure;
  damaged_ = false;
  return TaskStatus::Success;
}

}  // namespace mobai
