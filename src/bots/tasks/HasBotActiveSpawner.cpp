/*
 * Succeeds while the bot reports an active mob spawn area, and fails otherwise.
 */
#include "src/bots/tasks/HasBotActiveSpawner.h"

namespace bots {

using engine::bt::TaskStatus;

TaskStatus HasBotActiveSpawner::OnUpdate() {
  return Result(bot_->IsMobSpawnAreaActive());
}

}  // namespace bots
