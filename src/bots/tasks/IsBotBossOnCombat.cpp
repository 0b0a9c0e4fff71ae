/*
 * Succeeds while the bot reports its boss in combat, and fails otherwise.
 */
#include "src/bots/tasks/IsBotBossOnCombat.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus IsBotBossOnCombat::OnUpdate() {
  return Result(bot_->IsBosssInCombat());
}

}  // namespace bots
