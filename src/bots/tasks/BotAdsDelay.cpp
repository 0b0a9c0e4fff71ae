/*
 * Fixes an end time on entry, then keeps running until the clock reaches it; a zero delay succeeds
 * on the first update.
 */
#include "src/bots/tasks/BotAdsDelay.h"

#include "engine/Time.h"

namespace bots {

using engine::bt::TaskStatus;

void BotAdsDelay::OnStart() {
  endTime_ = engine::Time::time() + bot_->GetAdsDelay();
}

TaskStatus BotAdsDelay::OnUpdate() {
  return engine::Time::time() < endTime_ ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace bots
