#include "src/mobai/conditions/IsInAgroRange.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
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
  rangeSquared_ = range_.Value() * range_.Value();
}

TaskStatus IsInAgroRange::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  if (!target_.Value()) {
    engine::GameObject* nearest = nullptr;
    float best = 0;
    run::GameManager::Get().FillAllPlayers(heroes_);
    for (engine::GameObject* hero : heroes_) {
      const float d = glm::distance2(hero->transform().position(), mob);
      if (!nearest || d < best) {
        nearest = hero;
        best = d;
      }
    }
    target_.SetValue(nearest);
  }
  const engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Failure;
  const mobs::MobController* controller = controller_.get();
  const engine::Vector3 start = controller ? controller->GetStartPosition() : mob;
  if (glm::distance2(target->transform().position(), start) >= rangeSquared_) {
    target_.SetValue(nullptr);
    return TaskStatus::Failure;
  }
  return TaskStatus::Success;
}

}  // namespace mobai
