/*
 * Hands the bot's door position to the tree through a shared variable; success is unconditional
 * and says nothing about whether a door was found.
 */
#include "src/bots/tasks/BotGetLastBossDoorPosition.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetLastBossDoorPosition::Load(engine::bt::TaskReader& reader) {
  reader.Field("lastBossDoorPosition", lastBossDoorPosition_);
}

TaskStatus BotGetLastBossDoorPosition::OnUpdate() {
  lastBossDoorPosition_.SetValue(bot_->GetLastBossDoorPosition());
  return TaskStatus::Success;
}

}  // namespace bots
