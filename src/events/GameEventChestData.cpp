#include "src/events/GameEventChestData.h"

#include "src/core/time/TimeManager.h"

namespace events {

engine::TimeSpan GameEventChestData::GetTimeLeft() const {
  const engine::DateTime now = core::TimeManager::GetLocalTime();
  return now < startDate ? engine::TimeSpan::Zero : endDate - now;
}

}  // namespace events
