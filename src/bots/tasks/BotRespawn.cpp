/*
 * Passes the respawn on to the bot and succeeds without checking the outcome.
 */
#include "src/bots/tasks/BotRespawn.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotRespawn::OnUpdate() {
  bot_->Respawn();
  return TaskStatus::Success;
}

}  // namespace bots
