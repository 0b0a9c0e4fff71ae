/*
 * Succeeds when the bot's search for the girl does, and fails otherwise.
 */
#include "src/bots/tasks/BotTryGetGirl.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotTryGetGirl::OnUpdate() {
  return Result(bot_->TryGetGirl());
}

}  // namespace bots
