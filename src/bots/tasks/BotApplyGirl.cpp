/*
 * Delegates to the bot and succeeds in the same update, unconditionally.
 */
#include "src/bots/tasks/BotApplyGirl.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotApplyGirl::OnUpdate() {
  bot_->ApplyGirl();
  return TaskStatus::Success;
}

}  // namespace bots
