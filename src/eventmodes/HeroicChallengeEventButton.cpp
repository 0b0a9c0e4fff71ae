/*
 * Answers the base button's unlock questions from the heroic challenge event; while that event
 * does not stand, the entry counts as locked and its condition text is empty.
 */
#include "src/eventmodes/HeroicChallengeEventButton.h"

#include "src/eventmodes/HeroicChallengeGameEvent.h"

namespace eventmodes {

bool HeroicChallengeEventButton::IsModeUnlocked() const {
  const HeroicChallengeGameEvent* event = HeroicChallengeGameEvent::Get();
  return event != nullptr && event->IsUnlocked();
}

std::string HeroicChallengeEventButton::GetOpenModeCondition() const {
  const HeroicChallengeGameEvent* event = HeroicChallengeGameEvent::Get();
  return event != nullptr ? event->GetOpenModeCondition() : std::string();
}

}  // namespace eventmodes
