/*
 * Asks each mode's own presenter for its name and icon and returns both as one value. Expedition
 * and trials answer through static calls, game events through a manager taken by reference, while
 * hard, time and survival need a live object. If that object is absent the look is empty, so
 * callers must cope with empty strings.
 */
#include "src/modes/GameModeLook.h"

#include "engine/Singleton.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/events/GameEventsManager.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/run/HardModeController.h"

namespace modes {

GameModeLook GetGameModeLook(run::GameModeType mode) {
  using run::GameModeType;
  switch (mode) {
    case GameModeType::hard:
      // The singleton may be null here, so it is tested before its name and icon are read.
      if (const run::HardModeController* hard = engine::Singleton<run::HardModeController>::Get()) {
        return {hard->GetModeName(), hard->GetModeIcon()};
      }
      return {};
    case GameModeType::expedition:
      return {ExpeditionController::GetModeName(), ExpeditionController::GetModeIcon()};
    case GameModeType::time:
      if (const auto* heroic = eventmodes::HeroicChallengeGameEvent::Get()) return {heroic->GetEventName(), heroic->eventIcon()};
      return {};
    case GameModeType::survival:
      if (const auto* lastStand = eventmodes::LastStandGameEvent::Get()) {
        return {lastStand->GetEventName(), lastStand->eventIcon()};
      }
      return {};
    case GameModeType::trials:
      return {TrialsModeController::GetEventName(), TrialsModeController::eventIcon()};
    case GameModeType::gameEvents: {
      const events::GameEventsManager& manager = events::GameEventsManager::Get();
      return {manager.GetModeName(), manager.modeIcon()};
    }
    case GameModeType::adventure:
      return {};
  }
  // Reached only by a value outside the cases above.
  return {};
}

}  // namespace modes
