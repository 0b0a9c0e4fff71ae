/*
 * Succeeds once the bot reports the maximum level, and fails before that.
 */
#include "src/bots/tasks/IsBotMaxLevel.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus IsBotMaxLevel::OnUpdate() {
  return Result(bot_->IsMaxLevel());
}

}  // namespace bots
