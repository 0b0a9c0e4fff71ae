/*
 * Answers the button's lock questions from LastStandGameEvent; while that controller does not
 * exist, the mode counts as locked and its condition text is empty.
 */
#include "src/eventmodes/LastStandEventButton.h"

#include "src/eventmodes/LastStandGameEvent.h"

namespace eventmodes {

bool LastStandEventButton::IsModeUnlocked() const {
  const LastStandGameEvent* event = LastStandGameEvent::Get();
  return event != nullptr && event->IsUnlocked();
}

std::string LastStandEventButton::GetOpenModeCondition() const {
  const LastStandGameEvent* event = LastStandGameEvent::Get();
  return event != nullptr ? event->GetOpenModeCondition() : std::string();
}

}  // namespace eventmodes
