/*
 * Searches the bot's passedBosses property for the last boss's number.
 */
#include "src/bots/tasks/IsBotFinishLastBoss.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"

namespace bots {

engine::bt::TaskStatus IsBotFinishLastBoss::OnUpdate() {
  const std::vector<std::uint8_t> passed = bot_->GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty::passedBosses);
  // Only the last number matters: a list of 1, 2, 3 fails, while a list holding just 4 succeeds.
  if (std::find(passed.begin(), passed.end(), kLastBoss) == passed.end()) return engine::bt::TaskStatus::Failure;
  engine::Log::Info("Bot finish last boss");
  return engine::bt::TaskStatus::Success;
}

}  // namespace bots
