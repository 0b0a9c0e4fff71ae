/*
 * Tells the bot to start its cast and succeeds at once, without waiting for the cast.
 */
#include "src/bots/tasks/BotStartAttack.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotStartAttack::OnUpdate() {
  bot_->StartCast();
  return TaskStatus::Success;
}

}  // namespace bots
