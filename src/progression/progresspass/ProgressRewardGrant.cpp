/*
 * Pays out gold and crystals independently, so a reward can give either or both, and publishes an
 * event for each with its starting point. The two currencies differ: crystals are added here by a
 * direct call, gold only through its event.
 */
#include "src/progression/progresspass/ProgressRewardGrant.h"

#include <string>

#include "engine/Log.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"

namespace progression {
namespace {

constexpr float kFlightSpread = 30;
constexpr const char* kSource = "progress_pass";

}  // namespace

bool GrantProgressResources(const core::ProgressReward& reward, const engine::Transform* goldFrom,
                            const engine::Transform* crystalsFrom) {
  // Gold 0 with crystals 0 is refused before anything is published; gold 5 with crystals 0 passes
  // and pays only the gold.
  if (reward.gold < 1 && reward.crystals < 1) {
    engine::Log::Error("Progress pass: resource reward " + std::to_string(reward.ID) + " holds neither gold nor crystals");
    return false;
  }
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (reward.crystals >= 1) {
    // Added before the event is published, so its listeners run after the crystals are counted.
    shop::Crystals::AddEarned(reward.crystals, kSource);
    bus.GetEvent<shop::OnCrystalsRewardEventGet>().Publish({reward.crystals, crystalsFrom, kFlightSpread});
  }
  // The gold wallet stores the gold itself on this event.
  if (reward.gold >= 1) bus.GetEvent<shop::OnGoldRewardEventGet>().Publish({reward.gold, goldFrom, kFlightSpread, {}, false});
  return true;
}

}  // namespace progression
