/*
 * Keeps the unlocked flag of one event mode in step with the network store: a login loads it, and
 * the unlock of the matching game mode sets both.
 */
#include "src/eventmodes/EventModeUnlock.h"

#include <string>
#include <utility>

#include "engine/loc/Localization.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/progression/LevelRewardsController.h"
#include "src/run/GameModeEvents.h"

namespace eventmodes {

void EventModeUnlock::Listen(core::Subscriptions& subs) {
  subs.Add<run::OnGameModeUnlockEvent>(this, &EventModeUnlock::OnGameModeUnlock);
  subs.Add<core::LoginNetPrefsReadyEvent>(this, &EventModeUnlock::OnLoginNetPrefsReady);
}

void EventModeUnlock::UnlockMode() {
  isUnlocked_ = true;
  backend::NetworkPrefs::SetInt(storeKey_, 1);
}

void EventModeUnlock::OnGameModeUnlock(const run::GameModeType& mode) {
  // The event tells of every game mode, so the others have to be passed over here.
  if (mode == mode_) UnlockMode();
}

// The stored value replaces the flag in both directions: anything but 1 locks the mode again.
void EventModeUnlock::OnLoginNetPrefsReady() { isUnlocked_ = backend::NetworkPrefs::GetInt(storeKey_) == 1; }

std::string EventModeUnlock::GetOpenModeCondition() const {
  const progression::LevelRewardsController* rewards = progression::LevelRewardsController::Get();
  // Without the controller both numbers are 0, and the text is still built with them.
  const auto [world, bosses] = rewards ? rewards->GetMapAnsBossNumberForGameMod(mode_) : std::pair{0, 0};
  std::string text = engine::Localization::Translate("tkTooltipUnlockMode");
  // With 3 bosses in world 2, [N] becomes 3 and [M] becomes 2.
  engine::Localization::ReplaceAll(text, "[N]", std::to_string(bosses));
  engine::Localization::ReplaceAll(text, "[M]", std::to_string(world));
  return text;
}

}  // namespace eventmodes
