#pragma once
#include <memory>
#include <string>
#include <utility>

#include "src/eventmodes/ChallengeEventButton.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"

namespace eventmodes {

// The heroic challenge's entry in the events list, locked until the time mode opens.
class HeroicChallengeEventButton final : public ChallengeEventButton {
 public:
  void SetEventData(std::shared_ptr<HeroicChallengeGameEventData> data) { SetChallengeData(std::move(data)); }
  std::shared_ptr<HeroicChallengeGameEventData> eventData() const {
    return std::static_pointer_cast<HeroicChallengeGameEventData>(challengeData());
  }

 private:
  bool IsModeUnlocked() const override;
  std::string GetOpenModeCondition() const override;
};

}  // namespace eventmodes
