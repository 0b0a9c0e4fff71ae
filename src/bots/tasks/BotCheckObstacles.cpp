/*
 * Runs the bot's sweep once and succeeds whatever it finds.
 */
#include "src/bots/tasks/BotCheckObstacles.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotCheckObstacles::OnUpdate() {
  bot_->CheckObstacles();
  return TaskStatus::Success;
}

}  // namespace bots
