#include "src/bots/tasks/CheckBotAndBossStates.h"

#include "engine/Time.h"

namespace bots {

using engine::bt::TaskStatus;

void CheckBotAndBossStates::OnStart() { endTime_ = engine::Time::time() + kWait; }

TaskStatus CheckBotAndBossStates::OnUpdate() {
  if (engine::Time::time() < endTime_) return TaskStatus::Running;
  // In this order: the fight check may take the fight's room as the current one.
  const bool onCooldown = bot_->IsBossOnCD();
  const bool inFight = bot_->IsBotInBossFight();
  const bool inCombat = bot_->IsBosssInCombat();
  return Result(!onCooldown && (!inCombat || inFight));
}

}  // namespace bots
