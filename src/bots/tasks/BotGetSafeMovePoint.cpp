/*
 * Has the bot search for a safe point, then shares the bot's move point with the tree.
 */
#include "src/bots/tasks/BotGetSafeMovePoint.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetSafeMovePoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("movePoint", movePoint_);
}

TaskStatus BotGetSafeMovePoint::OnUpdate() {
  // Must come first, because the search's outcome is read back through GetMovePoint.
  bot_->GetSafePoint();
  movePoint_.SetValue(bot_->GetMovePoint());
  return TaskStatus::Success;
}

}  // namespace bots
