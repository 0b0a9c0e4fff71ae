/*
 * Leads a moving target by extending its position along its movement direction, or along its
 * facing when it has no player controller.
 */
#include "src/mobai/points/GetTargetPreemptivePoint.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetTargetPreemptivePoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("preemptivePoint", point_);
  reader.Field("offset", offset_);
}

TaskStatus GetTargetPreemptivePoint::OnUpdate() {
  engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Failure;
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(target);
  // Without parameters the speed is 0, and the point falls on the target itself.
  const float speed = params ? params->speed.GetValue() : 0.0f;
  const auto* controller = target->GetComponent<player::PlayerController>();
  const engine::Vector3 direction = controller ? controller->MoveDiretion() : target->transform().forward();
  // At speed 4 and an offset of 0.5 the point lies 2 units ahead for a direction of length 1.
  point_.SetValue(target->transform().position() + speed * direction * offset_);
  return TaskStatus::Success;
}

}  // namespace mobai
