/*
 * Reports success while a mob area is active, and otherwise fails on every update while a
 * countdown runs towards waking another area.
 */
#include "src/bots/tasks/BotResetNearestFittedSpawner.h"

#include "engine/Time.h"

namespace bots {

using engine::bt::TaskStatus;

void BotResetNearestFittedSpawner::OnStart() {
  // Rearms on exactly 0, which OnUpdate sets after a reset; a count left above or below 0 carries
  // on from where it was.
  if (bot_->IsMobSpawnAreaActive() || timeRemains_ == 0) {
    timeRemains_ = kCountdown;
    lastUpdateTime_ = engine::Time::time();
  }
}

TaskStatus BotResetNearestFittedSpawner::OnUpdate() {
  if (bot_->IsMobSpawnAreaActive()) return TaskStatus::Success;
  const float now = engine::Time::time();
  if (timeRemains_ > 0) {
    // Measured from the last update rather than from OnStart, so time spent outside the task
    // counts too. With 0.1 left and 0.3 passed it becomes -0.2, and the next update does the
    // reset.
    timeRemains_ -= now - lastUpdateTime_;
    lastUpdateTime_ = now;
    return TaskStatus::Failure;
  }
  bot_->ResetNearestFittedSpawner();
  timeRemains_ = 0;
  return TaskStatus::Failure;
}

}  // namespace bots
