/*
 * Stretches a ray between two objects that ApplyFx hands over. Until that call, after OnDespawned,
 * or once either object is gone, LateUpdate leaves the transform as it was. Body heights are read
 * once in ApplyFx, so later collider changes are not followed.
 */
#include "src/skills/projectiles/LightningPoints.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

namespace skills {

namespace {
// A capsule wins over a box; with neither, the ray meets the object's own position.
float BodyCentreHeight(const engine::GameObject& go) {
  if (const auto* capsule = go.GetComponent<engine::CapsuleCollider>()) return capsule->center().y;
  if (const auto* box = go.GetComponent<engine::BoxCollider>()) return box->center().y;
  return 0;
}
}  // namespace

void LightningPoints::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &LightningPoints::OnDespawned); }

void LightningPoints::ApplyFx(engine::GameObject& start, engine::GameObject& end) {
  start_ = &start;
  end_ = &end;
  startHeight_ = BodyCentreHeight(start);
  endHeight_ = &start == &end ? startHeight_ : BodyCentreHeight(end);
  transform().set_position(start.transform().position());
}

void LightningPoints::LateUpdate() {
  const engine::GameObject* start = start_.get();
  const engine::GameObject* end = end_.get();
  if (!start || !end) return;
  const engine::Vector3 from = start->transform().position() + engine::Vector3(0, startHeight_, 0);
  const engine::Vector3 to = end->transform().position() + engine::Vector3(0, endHeight_, 0);
  transform().set_position(from);
  const float length = glm::distance(from, to);
  // Ends that coincide give no direction and would divide by zero, so the last rotation is kept.
  if (length > 1e-4f) transform().set_rotation(engine::Quat::LookRotation((to - from) / length));
  if (transform().childCount() == 0) return;
  engine::Transform& look = transform().GetChild(0);
  // Placed after the parent has moved, since moving the parent carries the child along. For ends 6
  // apart the look sits 3 from each, with a z scale of 6.
  look.set_position((from + to) * 0.5f);
  look.set_localScale(engine::Vector3(1, 1, length));
}

void LightningPoints::OnDespawned() {
  start_ = nullptr;
  end_ = nullptr;
}

}  // namespace skills
