/*
 * Stores the point the bot works out in a shared variable and ends at once, so a later change
 * needs another run.
 */
#include "src/bots/tasks/BotGetJinnPoint.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetJinnPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("jinnPoint", jinnPoint_);
}

TaskStatus BotGetJinnPoint::OnUpdate() {
  jinnPoint_.SetValue(bot_->GetJinnPoint());
  return TaskStatus::Success;
}

}  // namespace bots
