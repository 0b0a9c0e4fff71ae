/*
 * Turns a reward pack into two parallel lists, where values[i] is what the store gets under
 * keys[i]. The numeric entries are new totals and not increments, so writing the same batch twice
 * ends at the same amounts. Build runs the grants first and then adds the event's removal from the
 * active list and the queued removal of its record. Hero copies and the item change the player's
 * objects before they are serialized, so the batch holds the state after the grant.
 */
#include "src/events/RankRewardClaim.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/Random.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/events/GameEventsManager.h"
#include "src/events/RemovePropQueue.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/player/roster/HeroData.h"
#include "src/shop/ChestRewardGenerator.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"

namespace events {
namespace {

constexpr const char* kCrystalsKey = "CrystalsEarned";

template <class T>
T* PickOne(const std::vector<T*>& list) {
  // An empty list has no index to draw, so it gives null, which both callers check.
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Crystals can be granted twice in one claim, by the pack and in place of hero copies. The second
// grant adds to the entry already there, because GetEarnedCrystals does not yet include the first.
// With 100 earned, a pack of 50 and 20 for copies, the entry goes to 150 and then 170.
void AddCrystals(RankRewardClaim& claim, int crystals) {
  const auto found = std::find(claim.keys.begin(), claim.keys.end(), kCrystalsKey);
  if (found != claim.keys.end()) {
    engine::Json& value = claim.values[static_cast<std::size_t>(std::distance(claim.keys.begin(), found))];
    value = value.get<std::int64_t>() + crystals;
    return;
  }
  claim.keys.emplace_back(kCrystalsKey);
  claim.values.emplace_back(static_cast<std::int64_t>(shop::Crystals::GetEarnedCrystals()) + crystals);
}

void AddHeroCopies(RankRewardClaim& claim, int copies) {
  heroes::HeroesController* heroes = heroes::HeroesController::Get();
  if (!heroes) return;
  claim.heroData = PickOne(heroes->GetPlayersHeroesDataForPointsReward());
  // With no hero to take the copies, the claim pays crystals instead and adds no hero entry.
  if (!claim.heroData) {
    claim.crystalsForHeroCopies = heroes->GetCrystalsForHeroCopies(copies);
    if (claim.crystalsForHeroCopies > 0) AddCrystals(claim, claim.crystalsForHeroCopies);
    return;
  }
  // The points go up before GetHeroJonData is called, so that the saved hero includes them.
  claim.heroData->heroPoints += copies;
  claim.keys.push_back(claim.heroData->heroName());
  claim.values.emplace_back(heroes->GetHeroJonData(*claim.heroData));
}

void AddItem(RankRewardClaim& claim, core::ItemQuality quality, const core::ItemsMap* itemsMap) {
  items::ItemsController* items = items::ItemsController::Get();
  if (!items || !itemsMap) return;
  claim.item = PickOne(shop::ChestRewardGenerator::GetItemByQuality(*itemsMap, quality));
  if (!claim.item) return;
  // Added without a save of its own, since the item list goes out with the rest of the batch.
  items->AddItemWithoutSave(*claim.item);
  claim.keys.emplace_back("Items");
  claim.values.emplace_back(items->GetJsonForSave());
}

}  // namespace

RankRewardClaim RankRewardClaim::Build(const GameEventRewardPack& pack, const std::string& eventKey,
                                       const core::ItemsMap* itemsMap) {
  RankRewardClaim claim;
  if (pack.crystals > 0) AddCrystals(claim, pack.crystals);
  if (pack.gold > 0) {
    claim.keys.emplace_back("Gold");
    claim.values.emplace_back(shop::Gold::GetCurrentGold() + pack.gold);
  }
  if (pack.ingots > 0) {
    const items::ItemsController* items = items::ItemsController::Get();
    claim.keys.emplace_back(items::ItemsController::ITEM_RESOURCE);
    claim.values.emplace_back((items ? items->GetItemResource() : 0) + pack.ingots);
  }
  if (pack.heroCopies > 0) AddHeroCopies(claim, pack.heroCopies);
  if (pack.itemQuality != core::ItemQuality::none) AddItem(claim, pack.itemQuality, itemsMap);
  // These two entries are added even for an empty pack, so each claim takes its event off the
  // list.
  claim.keys.emplace_back("activeGameEvents");
  claim.values.emplace_back(GameEventsManager::DeleteEventFromActiveAndReturJson(eventKey));
  claim.keys.emplace_back(RemovePropQueue::kKey);
  claim.values.emplace_back(RemovePropQueue::WithKey(eventKey));
  return claim;
}

}  // namespace events
