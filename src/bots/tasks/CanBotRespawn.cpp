/*
 * Lets a branch go on only if the bot says it can respawn.
 */
#include "src/bots/tasks/CanBotRespawn.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus CanBotRespawn::OnUpdate() {
  return Result(bot_->CanRespawn());
}

}  // namespace bots
