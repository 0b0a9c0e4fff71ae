/*
 * Gathers a pack's contents as running totals and lists, then turns them into key and value pairs
 * for one store write. Walk or the Add methods fill the roll, AddPreparedBatch builds the pairs,
 * and after the caller has written them AddPreparedToOwned brings the owned items and heroes in
 * memory up to date. AddItemsWithoutSave is a separate road that needs no batch. Nothing resets a
 * roll, so a second Walk adds to the first.
 */
#include "src/shop/PackRoll.h"

#include <algorithm>

#include "engine/Log.h"
#include "src/core/data/Chest.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/items/Reward.h"
#include "src/shop/ChestRewardGenerator.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"

namespace shop {

// Only pointers are kept, so the items must outlive the roll; zero or fewer copies add nothing.
void PackRoll::AddItem(const core::Item& item, int copies) {
  for (int i = 0; i < copies; ++i) items_.push_back(&item);
}

void PackRoll::AddHeroParts(const player::HeroConfig& hero, int parts) {
  // Parts of one hero are merged so that the batch gets a single key for it: 5 parts and then 3
  // become one entry of 8.
  const auto it = std::find_if(heroes_.begin(), heroes_.end(), [&](const auto& entry) { return entry.first == &hero; });
  if (it != heroes_.end()) {
    it->second += parts;
  } else {
    heroes_.emplace_back(&hero, parts);
  }
}

bool PackRoll::RollChest(const core::Chest& chest, int count, std::vector<ChestRoll>& rolls) {
  for (int i = 0; i < count; ++i) {
    std::optional<ChestReward> reward = ChestRewardGenerator::GenerateReward(chest);
    if (!reward) {
      engine::Log::Error("PackRoll: a roll of " + chest.chestName + " cannot complete; the pack is not granted");
      // Earlier openings stay in the totals, so a roll that returned false must be dropped, not
      // granted.
      return false;
    }
    gold_ += reward->gold;
    for (const core::ItemsCount& entry : reward->items) AddItem(*entry.item, entry.count);
    for (const auto& [hero, parts] : reward->heroesParts) AddHeroParts(*hero, parts);
    // The reward is moved away last because the loops above still read it.
    rolls.push_back({&chest, std::move(*reward)});
  }
  return true;
}

bool PackRoll::Walk(const std::vector<items::Reward>& rewards, std::vector<RewardData>& data) {
  for (const items::Reward& reward : rewards) {
    if (reward.count < 0) {
      engine::Log::Error("PackRoll: a reward of " + std::to_string(reward.count) + "; the pack is not granted");
      return false;
    }
    RewardData entry;
    entry.rewardType = reward.rewardType;
    entry.amount = reward.count;
    switch (reward.rewardType) {
      case core::RewardType::gold:
        AddGold(reward.count);
        break;
      case core::RewardType::crystals:
        AddCrystals(reward.count);
        break;
      case core::RewardType::ingots:
        AddIngots(reward.count);
        break;
      case core::RewardType::chest: {
        const core::Chest* chest = core::Chest::Get(reward.chest);
        if (chest == nullptr) {
          engine::Log::Error("PackRoll: no chest named \"" + reward.chest + "\"; the pack is not granted");
          return false;
        }
        if (!RollChest(*chest, reward.count, entry.chests)) return false;
        break;
      }
      default:
        // Leaves the whole iteration, so a kind not handled here never reaches the push_back into
        // data.
        continue;
    }
    data.push_back(std::move(entry));
  }
  return true;
}

bool PackRoll::OwnedItemsReady(const std::string& who) {
  const items::ItemsController* owned = items::ItemsController::Get();
  // A blocked list would overwrite the stored one it could not read.
  if (owned != nullptr && !owned->isSaveBlocked()) return true;
  engine::Log::Error(who + ": the owned items are not loaded; nothing is granted");
  return false;
}

void PackRoll::AddPreparedBatch(std::vector<std::string>& keys, std::vector<engine::Json>& values,
                                bool withIngots) const {
  items::ItemsController& owned = *items::ItemsController::Get();
  keys.push_back("Gold");
  // The batch holds new totals, not differences: 100 stored and 50 rolled write 150. They must
  // therefore be read at the grant, or a change made since would be overwritten.
  values.emplace_back(Gold::GetCurrentGold() + gold_);
  keys.push_back("Crystals");
  values.emplace_back(Crystals::GetBuyedCrystals() + crystals_);
  if (withIngots) {
    keys.push_back(items::ItemsController::ITEM_RESOURCE);
    values.emplace_back(owned.GetItemResource() + ingots_);
  }
  std::vector<items::ItemData> records;
  // The new records are not in the owned list yet, so each call is given the id of the record
  // before it; -1 means there is none so far.
  int lastId = -1;
  for (const core::Item* item : items_) {
    records.push_back(owned.GetNewItemData(*item, lastId));
    lastId = records.back().id;
  }
  keys.push_back("Items");
  values.emplace_back(owned.GetJsonForSave(records));
  if (heroes::HeroesController* roster = heroes::HeroesController::Get()) {
    for (const auto& [hero, parts] : heroes_) {
      auto [name, json] = roster->GetHeroJsonForSave(*hero, parts);
      keys.push_back(std::move(name));
      values.emplace_back(std::move(json));
    }
  }
}

// Gold and crystals are left alone here; only items, ingots and heroes have their copies in memory
// updated.
void PackRoll::AddPreparedToOwned() const {
  items::ItemsController& owned = *items::ItemsController::Get();
  for (const core::Item* item : items_) owned.AddItem(*item);
  owned.AddItemResourceWithoutSave(ingots_);
  if (heroes::HeroesController* roster = heroes::HeroesController::Get()) {
    for (const auto& entry : heroes_) roster->RefreshHeroData(*entry.first);
  }
}

std::vector<int> PackRoll::AddItemsWithoutSave() const {
  items::ItemsController& owned = *items::ItemsController::Get();
  std::vector<int> ids;
  // The ids follow the order of the roll, one per copy, so an item won twice gives two entries.
  for (const core::Item* item : items_) ids.push_back(owned.AddItemWithoutSave(*item).id);
  return ids;
}

}  // namespace shop
