/*
 * Publishes the bot's nearest target to the tree as nearestEnemy.
 */
#include "src/bots/tasks/GetBotNearestEnemy.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void GetBotNearestEnemy::Load(engine::bt::TaskReader& reader) {
  reader.Field("nearestEnemy", nearestEnemy_);
}

TaskStatus GetBotNearestEnemy::OnUpdate() {
  nearestEnemy_.SetValue(engine::Ref<engine::GameObject>(bot_->GetNearestTarget()));
  // Succeeds even when there is no enemy, so a later task has to check the shared object before
  // relying on it.
  return TaskStatus::Success;
}

}  // namespace bots
