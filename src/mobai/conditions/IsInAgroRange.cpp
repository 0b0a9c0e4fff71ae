/*
 * Fills an empty shared target, then measures that target from the mob's start position, not from
 * where the mob stands now. OnAwake finds the controller and squares the range once, and OnUpdate
 * relies on both. Clearing a target that is too far lets the next update search again.
 */
#include "src/mobai/conditions/IsInAgroRange.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/Nearest.h"
#include "src/mobs/MobController.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsInAgroRange::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("range", range_);
}

void IsInAgroRange::OnAwake() {
  controller_ = gameObject().GetComponent<mobs::MobController>();
  // Taken once, so a range changed after awake has no effect.
  rangeSquared_ = range_.Value() * range_.Value();
}

TaskStatus IsInAgroRange::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  if (!target_.Value()) {
    run::GameManager::Get().FillAllPlayers(heroes_);
    target_.SetValue(Nearest(heroes_, mob, [](engine::GameObject&) { return true; }));
  }
  const engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Failure;
  const mobs::MobController* controller = controller_.get();
  const engine::Vector3 start = controller ? controller->GetStartPosition() : mob;
  // Exclusive: with range 10 the limit is 100, and a target exactly 10 away is dropped.
  if (glm::distance2(target->transform().position(), start) >= rangeSquared_) {
    target_.SetValue(nullptr);
    return TaskStatus::Failure;
  }
  return TaskStatus::Success;
}

}  // namespace mobai
