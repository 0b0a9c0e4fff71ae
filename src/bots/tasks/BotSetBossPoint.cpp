/*
 * Copies one shared point of the tree into another without asking the bot anything, and always
 * succeeds.
 */
#include "src/bots/tasks/BotSetBossPoint.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotSetBossPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("bossPoint", bossPoint_);
  // The key is spelled as the tree data must spell it; changing it here alone would break the
  // match.
  reader.Field("detinationPoint", detinationPoint_);
}

TaskStatus BotSetBossPoint::OnUpdate() {
  detinationPoint_.SetValue(bossPoint_.Value());
  return TaskStatus::Success;
}

}  // namespace bots
