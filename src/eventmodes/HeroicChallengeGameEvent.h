#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"

namespace eventmodes {

// The heroic challenge event (the time mode's event), as far as a reward that unlocks it shows it: its picture and name.
class HeroicChallengeGameEvent final : public engine::Component {
 public:
  // The one standing with the game's controllers; nullptr before they are built.
  static HeroicChallengeGameEvent* Get();

  void Awake() override;

  const std::string& eventIcon() const;
  std::string GetEventName() const;
  // Stored as "HeroicChallengeUnlocked" 1.
  bool IsUnlocked() const;
  // The unlock condition shown on the locked entry.
  std::string GetOpenModeCondition() const;

  // The record of one heroic entry of the events configuration, its stored pass state read in;
  // nullptr (logged) for an entry that cannot be built.
  static std::shared_ptr<HeroicChallengeGameEventData> AddEvent(const engine::Json& entry);
};

}  // namespace eventmodes
