/*
 * Copies the bot's boss waiting point into a shared variable, where other tasks of the tree can
 * read it, and succeeds.
 */
#include "src/bots/tasks/BotGetBossPoint.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetBossPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("bossPoint", bossPoint_);
}

TaskStatus BotGetBossPoint::OnUpdate() {
  bossPoint_.SetValue(bot_->GetBossPoint());
  return TaskStatus::Success;
}

}  // namespace bots
