#pragma once
#include <memory>

#include "engine/DateTime.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventSelectButton.h"

namespace eventmodes {

// The heroic challenge's entry in the events list: its points, the player's tickets, the time
// left or the time to its start, and a lock with the unlock condition.
class HeroicChallengeEventButton final : public events::GameEventSelectButton {
 public:
  void SetEventData(std::shared_ptr<HeroicChallengeGameEventData> data) { eventData_ = std::move(data); }
  const std::shared_ptr<HeroicChallengeGameEventData>& eventData() const { return eventData_; }

  void UpdateSlots() override;
  void UpdateUnlockState() override;
  // The announced look: only the info button and the time to the start.
  void ShowComingSoonUI();
  void StartStartsInTimer(engine::DateTime startDate);

 private:
  std::shared_ptr<HeroicChallengeGameEventData> eventData_;
};

}  // namespace eventmodes
