/*
 * Turns two health events into a flag that OnUpdate reports: the manual kill event sets it and
 * death clears it. Each listener removes itself after firing once, and a zero id means it is no
 * longer subscribed.
 */
#include "src/mobai/conditions/IsCanKillManually.h"

#include "engine/GameObject.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

IsCanKillManually::~IsCanKillManually() {
  Unsubscribe();
}

void IsCanKillManually::Unsubscribe() {
  player::MobHealth* health = health_.get();
  if (!health) return;
  // Only ids still held are dropped, as either listener may have fired already.
  if (canKillListener_) health->onCanKillManually.Unsubscribe(canKillListener_);
  if (dieListener_) health->onDie.Unsubscribe(dieListener_);
  canKillListener_ = dieListener_ = 0;
}

void IsCanKillManually::OnAwake() {
  // Reset before subscribing, so a task awoken again starts unset.
  canKill_ = false;
  health_ = gameObject().GetComponent<player::MobHealth>();
  player::MobHealth* health = health_.get();
  if (!health) return;
  canKillListener_ = health->onCanKillManually.Subscribe([this] {
    canKill_ = true;
    health_->onCanKillManually.Unsubscribe(canKillListener_);
    canKillListener_ = 0;
  });
  dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
    canKill_ = false;
    health_->onDie.Unsubscribe(dieListener_);
    dieListener_ = 0;
  });
}

TaskStatus IsCanKillManually::OnUpdate() {
  return canKill_ ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
