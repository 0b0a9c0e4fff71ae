/*
 * Tells the bot to stop its cast and succeeds without waiting for anything further.
 */
#include "src/bots/tasks/BotStopAttack.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotStopAttack::OnUpdate() {
  bot_->StopCast();
  return TaskStatus::Success;
}

}  // namespace bots
