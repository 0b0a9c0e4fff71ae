/*
 * Passes the stop on to the bot and succeeds in the same update.
 */
#include "src/bots/tasks/BotStop.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotStop::OnUpdate() {
  bot_->StopBot();
  return TaskStatus::Success;
}

}  // namespace bots
