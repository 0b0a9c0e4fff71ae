/*
 * Succeeds while the bot counts itself in a boss fight, and fails otherwise.
 */
#include "src/bots/tasks/IsBotInBossFight.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus IsBotInBossFight::OnUpdate() {
  return Result(bot_->IsBotInBossFight());
}

}  // namespace bots
