/*
 * The choice stays inside the bot; the tree only gets success.
 */
#include "src/bots/tasks/BotGetActiveSpawner.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus BotGetActiveSpawner::OnUpdate() {
  bot_->GetActiveSpawner();
  return TaskStatus::Success;
}

}  // namespace bots
