/*
 * Checks the tree's shared target by its Health component, without asking the bot.
 */
#include "src/bots/tasks/HasBotTarget.h"

#include "engine/bt/TaskReader.h"
#include "src/player/health/Health.h"

namespace bots {

using engine::bt::TaskStatus;

void HasBotTarget::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
}

TaskStatus HasBotTarget::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  // An empty target and an object without Health both end as a null health, which counts as having
  // no target.
  const player::Health* health = target ? target->GetComponent<player::Health>() : nullptr;
  return Result(health && !health->isDead());
}

}  // namespace bots
