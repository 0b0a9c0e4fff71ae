/*
 * Finishes in a single update, with no failure path for the tree.
 */
#include "src/bots/tasks/BotApplyJinn.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotApplyJinn::OnUpdate() {
  bot_->ApplyJinn();
  return TaskStatus::Success;
}

}  // namespace bots
