/*
 * Turns the bot's nearest boss-fight target into a position for the tree.
 */
#include "src/bots/tasks/BotGetNearestBossTarget.h"

#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetNearestBossTarget::Load(engine::bt::TaskReader& reader) {
  reader.Field("targetPoint", targetPoint_);
}

TaskStatus BotGetNearestBossTarget::OnUpdate() {
  const engine::GameObject* nearest = bot_->GetNearestBossTarget();
  // Returning before the write keeps the previous point, so readers must go by the task's status
  // to know whether it is fresh.
  if (!nearest) return TaskStatus::Failure;
  targetPoint_.SetValue(nearest->transform().position());
  return TaskStatus::Success;
}

}  // namespace bots
