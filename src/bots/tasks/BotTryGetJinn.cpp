/*
 * Succeeds when the bot's search for a jinn does, and fails otherwise.
 */
#include "src/bots/tasks/BotTryGetJinn.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotTryGetJinn::OnUpdate() {
  return Result(bot_->TryGetJinn());
}

}  // namespace bots
