/*
 * Publishes the bot's current move point to the tree as destinationPoint, and always succeeds.
 */
#include "src/bots/tasks/GetBotMovePoint.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void GetBotMovePoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("destinationPoint", destinationPoint_);
}

TaskStatus GetBotMovePoint::OnUpdate() {
  // Takes the point as it is at this update; a later change of the move point needs another run to
  // show.
  destinationPoint_.SetValue(bot_->GetMovePoint());
  return TaskStatus::Success;
}

}  // namespace bots
