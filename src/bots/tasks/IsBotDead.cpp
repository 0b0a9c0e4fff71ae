/*
 * Succeeds while the bot reports itself dead, and fails otherwise.
 */
#include "src/bots/tasks/IsBotDead.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus IsBotDead::OnUpdate() {
  return Result(bot_->IsBotDead());
}

}  // namespace bots
