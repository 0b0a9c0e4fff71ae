/*
 * Holds the tree for a delay computed once on entry from the bot's setting and an optional random
 * part.
 */
#include "src/bots/tasks/BotDelay.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotDelay::Load(engine::bt::TaskReader& reader) {
  reader.Field("delayType", delayType_);
  reader.Field("useAddRandomTime", useAddRandomTime_);
  reader.Field("minTime", minTime_);
  reader.Field("maxTime", maxTime_);
}

void BotDelay::OnStart() {
  // Drawn here and not per update, so the end stays put during a wait and each new entry draws
  // afresh.
  const float random = useAddRandomTime_ ? engine::Random::Range(minTime_, maxTime_) : 0.0f;
  // Entered at 10 s with a delay of 1 and a draw of 0.5, the wait ends at 11.5.
  endTime_ = engine::Time::time() + bot_->GetBotDelay(static_cast<BotDelayType>(delayType_)) + random;
}

TaskStatus BotDelay::OnUpdate() { return engine::Time::time() < endTime_ ? TaskStatus::Running : TaskStatus::Success; }

}  // namespace bots
