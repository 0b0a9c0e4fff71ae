#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/modes/trials/MapDifficult.h"

namespace modes {

class TrialsModeWindow;

// The trials mode's state is loaded (the roster and the owned items it stands on are ready); after
// every loading attempt, also while the mode is locked.
struct OnTrialsLoadedEvent final : core::GlobalEvent<> {};
// A map slot's play button.
struct OnGameModeTrialsPlayClick final : core::GlobalEvent<MapDifficult> {};
// The events list handed its trials window over, once per window.
struct OnTrialsWindowAppearEvent final : core::GlobalEvent<TrialsModeWindow*> {};
// The boss room of a trials level is cleared, just before the run is won.
struct OnTrialsMapCompleteEvent final : core::GlobalEvent<> {};

}  // namespace modes
