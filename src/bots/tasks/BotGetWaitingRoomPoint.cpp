/*
 * Asks the bot to find a waiting room's point and shares the result with the tree as roomPoint.
 */
#include "src/bots/tasks/BotGetWaitingRoomPoint.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetWaitingRoomPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("roomPoint", roomPoint_);
}

TaskStatus BotGetWaitingRoomPoint::OnUpdate() {
  if (!bot_->TryGetWaitingRoomPoint()) return TaskStatus::Failure;
  // The point comes through the bot's move point, so it is read only after the search succeeds; on
  // failure roomPoint keeps its old value.
  roomPoint_.SetValue(bot_->GetMovePoint());
  return TaskStatus::Success;
}

}  // namespace bots
