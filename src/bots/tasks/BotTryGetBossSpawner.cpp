/*
 * Turns the bot's search for a boss room into success or failure.
 */
#include "src/bots/tasks/BotTryGetBossSpawner.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotTryGetBossSpawner::OnUpdate() {
  return Result(bot_->TryGetBossSpawner());
}

}  // namespace bots
