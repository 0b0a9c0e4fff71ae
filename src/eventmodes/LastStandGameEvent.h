#pragma once
#include <string>

#include "engine/Component.h"

namespace eventmodes {

// The last-stand event (the survival mode's event), as far as a reward that unlocks it shows it: its picture and name.
class LastStandGameEvent final : public engine::Component {
 public:
  // The one standing with the game's controllers; nullptr before they are built.
  static LastStandGameEvent* Get();

  static constexpr const char* kUnlockedKey = "SurvivalChallengeUnlocked";

  void Awake() override;

  bool IsUnlocked() const;

  const std::string& eventIcon() const;
  std::string GetEventName() const;
};

}  // namespace eventmodes
