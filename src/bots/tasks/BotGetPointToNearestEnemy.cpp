/*
 * Refreshes the move point around the shared enemy at a limited rate; skipped updates keep the old
 * point and still succeed.
 */
#include "src/bots/tasks/BotGetPointToNearestEnemy.h"

#include "engine/Time.h"
#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetPointToNearestEnemy::Load(engine::bt::TaskReader& reader) {
  reader.Field("getTargetCD", getTargetCD_);
  reader.Field("nearestEnemy", nearestEnemy_);
  reader.Field("movePoint", movePoint_);
}

TaskStatus BotGetPointToNearestEnemy::OnUpdate() {
  const engine::GameObject* enemy = nearestEnemy_.Value().get();
  const float now = engine::Time::time();
  // With an interval of 2 and a plan at 10 s, the next comes just after 12. Without an enemy the
  // timer stays untouched, so a new one need not wait for it.
  if (!enemy || now <= lastTargetCheckingTime_ + getTargetCD_.Value()) return TaskStatus::Success;
  lastTargetCheckingTime_ = now;
  movePoint_.SetValue(bot_->GetNearestEnemyMovePoint(*enemy));
  return TaskStatus::Success;
}

}  // namespace bots
