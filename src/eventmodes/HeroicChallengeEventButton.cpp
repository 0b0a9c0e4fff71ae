#include "src/eventmodes/HeroicChallengeEventButton.h"

namespace eventmodes {

void HeroicChallengeEventButton::UpdateSlots() {}

void HeroicChallengeEventButton::UpdateUnlockState() {}

void HeroicChallengeEventButton::ShowComingSoonUI() {}

void HeroicChallengeEventButton::StartStartsInTimer(engine::DateTime) {}

}  // namespace eventmodes
