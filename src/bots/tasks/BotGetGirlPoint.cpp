/*
 * Asks the bot for the point on each update and passes it to the tree through a shared variable,
 * without failing.
 */
#include "src/bots/tasks/BotGetGirlPoint.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetGirlPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("girlPoint", girlPoint_);
}

TaskStatus BotGetGirlPoint::OnUpdate() {
  girlPoint_.SetValue(bot_->GetGirlPoint());
  return TaskStatus::Success;
}

}  // namespace bots
