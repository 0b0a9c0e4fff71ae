/*
 * Succeeds when the bot reports its boss as cooling down; ready means failure.
 */
#include "src/bots/tasks/IsBotBossOnCD.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus IsBotBossOnCD::OnUpdate() {
  return Result(bot_->IsBossOnCD());
}

}  // namespace bots
