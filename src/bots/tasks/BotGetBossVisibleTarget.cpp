/*
 * Publishes the bot's current boss-fight target to the tree.
 */
#include "src/bots/tasks/BotGetBossVisibleTarget.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetBossVisibleTarget::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
}

TaskStatus BotGetBossVisibleTarget::OnUpdate() {
  // An empty result is stored too and still succeeds, so success alone proves no target.
  target_.SetValue(engine::Ref<engine::GameObject>(bot_->GetBossVisibleTarget()));
  return TaskStatus::Success;
}

}  // namespace bots
