/*
 * Answers which pass counts in the current game mode and whether advertisements can be shown,
 * looking both up afresh on each call.
 */
#include "src/ui/npc/NpcPanelPass.h"

#include "engine/Singleton.h"
#include "src/backend/services/ADSController.h"
#include "src/events/GameEventsManager.h"
#include "src/progression/BattlePass.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"

namespace ui {

bool IsNpcPassActive() {
  const run::GameModeType mode = run::GameModeController::GetMode();
  if (mode == run::GameModeType::time || mode == run::GameModeType::survival) {
    // With no current event the pass counts as inactive; the battle pass is not consulted in these
    // two modes.
    const auto& current = events::GameEventsManager::Get().currentEventData();
    return current && current->isHeroicPassActive != 0;
  }
  return progression::BattlePass::IsBattlePassActive();
}

backend::ADSController* NpcAds() { return engine::Singleton<backend::ADSController>::Get(); }

bool NpcCanShowAds() {
  const backend::ADSController* ads = NpcAds();
  return ads && ads->canShowAds();
}

}  // namespace ui
