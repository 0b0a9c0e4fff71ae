#include "src/events/GameEventChestData.h"

#include "src/core/time/TimeManager.h"

namespace events {

engine::TimeSpan GameEventChestData::GetTimeLeft() const { return endTime - core::TimeManager::GetUtcNow(); }

}  // namespace events
