/*
 * Adds one step to ChestPhase: its OnStrike publishes the chest-breaking event through the global
 * event manager.
 */
#include "src/mobai/state/DestroyAllChests.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/mobskills/BossEvents.h"

namespace mobai {

void DestroyAllChests::OnStrike() { core::GlobalEventManager::Get().GetEvent<core::DestroyAllBossChestsEvent>().Publish(); }

}  // namespace mobai
