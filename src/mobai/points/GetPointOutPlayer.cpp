/*
 * Picks an escape point for a fearful mob's behaviour tree, from the mob's position and the owner
 * object in a shared variable. With no owner, or a dead mob, the point keeps its earlier value.
 */
#include "src/mobai/points/GetPointOutPlayer.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetPointOutPlayer::Load(engine::bt::TaskReader& reader) {
  reader.Field("fearOwner", fearOwner_);
  reader.Field("pointToEscape", pointToEscape_);
}

void GetPointOutPlayer::OnStart() {
  if (!health_) health_ = gameObject().GetComponent<player::MobHealth>();
}

TaskStatus GetPointOutPlayer::OnUpdate() {
  const engine::GameObject* owner = fearOwner_.Value().get();
  const player::MobHealth* health = health_.get();
  if (!owner || (health && health->isDead())) return TaskStatus::Success;
  const engine::Vector3 away = transform().position() - owner->transform().position();
  const float length = glm::length(away);
  // With the owner at the origin and the mob at (3, 0, 4), the direction is (0.6, 0, 0.8) and the
  // point (9, 0, 12).
  pointToEscape_.SetValue(transform().position() + (length > 0.00001f ? away / length : engine::Vector3(0.0f)) * 10.0f);
  return TaskStatus::Success;
}

}  // namespace mobai
