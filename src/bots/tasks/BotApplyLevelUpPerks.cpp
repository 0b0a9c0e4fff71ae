/*
 * Makes one call on the bot per update and reports success regardless.
 */
#include "src/bots/tasks/BotApplyLevelUpPerks.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotApplyLevelUpPerks::OnUpdate() {
  bot_->ApplyLevelUpPerk();
  return TaskStatus::Success;
}

}  // namespace bots
