#include "src/skills/attackobjects/ThrowingObjectController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"

namespace skills {

void ThrowingObjectController::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &ThrowingObjectController::OnDespawned);
}

void ThrowingObjectController::RunLocaly(engine::Vector3 dropPoint, engine::GameObject& owner) {
  owner_ = &owner;
  from_ = transform().position();
  to_ = dropPoint;
  elapsed_ = 0;
  isFlying_ = true;
}

void ThrowingObjectController::Update() {
  if (!isFlying_) return;
  elapsed_ += engine::Time::deltaTime();
  const float s = std::min(elapsed_ / kFlightTime, 1.0f);
  engine::Vector3 at = from_ + (to_ - from_) * s;
  at.y += kArcHeight * 4.0f * s * (1.0f - s);
  transform().set_position(at);
  if (s < 1.0f) return;
  isFlying_ = false;
  onLanded_.Emit();
}

void ThrowingObjectController::OnDespawned() { isFlying_ = false; }

}  // namespace skills
