/*
 * Logs a line, then has the bot destroy itself and reports success.
 */
#include "src/bots/tasks/DestroyBot.h"

#include "engine/Log.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus DestroyBot::OnUpdate() {
  engine::Log::Info("Destroy bot");
  // Kept as the last use of bot_ in this update.
  bot_->DestroyBot();
  return TaskStatus::Success;
}

}  // namespace bots
