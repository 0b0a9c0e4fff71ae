/*
 * Asks the bot whether it is near the enemy held in the tree's nearestEnemy.
 */
#include "src/bots/tasks/IsBotNearEnemy.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void IsBotNearEnemy::Load(engine::bt::TaskReader& reader) {
  reader.Field("nearestEnemy", nearestEnemy_);
}

TaskStatus IsBotNearEnemy::OnUpdate() {
  // An empty shared object is passed on as a null pointer.
  return Result(bot_->IsBotNearTarget(nearestEnemy_.Value().get()));
}

}  // namespace bots
