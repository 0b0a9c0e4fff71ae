#pragma once
#include <utility>
#include <vector>

#include "src/events/GameEventChestData.h"

namespace events {

// The client's running game events, as the events configuration hands them over; reached through
// engine::Singleton<GameEventsSystem>::Get().
class GameEventsSystem {
 public:
  const std::vector<GameEventChestData>& activeEvents() const { return activeEvents_; }
  void SetActiveEvents(std::vector<GameEventChestData> events) { activeEvents_ = std::move(events); }

 private:
  std::vector<GameEventChestData> activeEvents_;
};

}  // namespace events
