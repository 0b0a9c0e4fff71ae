#pragma once
#include <memory>
#include <string>
#include <utility>

#include "src/eventmodes/ChallengeEventButton.h"
#include "src/eventmodes/LastStandGameEventData.h"

namespace eventmodes {

// The entry of a last stand or of its win streak in the events list (one layout each), locked
// until the survival mode opens.
class LastStandEventButton final : public ChallengeEventButton {
 public:
  void SetEventData(std::shared_ptr<LastStandGameEventData> data) { SetChallengeData(std::move(data)); }
  std::shared_ptr<LastStandGameEventData> eventData() const {
    return std::static_pointer_cast<LastStandGameEventData>(challengeData());
  }

 private:
  bool IsModeUnlocked() const override;
  std::string GetOpenModeCondition() const override;
};

}  // namespace eventmodes
