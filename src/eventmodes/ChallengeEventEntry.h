#pragma once
#include <string>

#include "engine/DataAssets.h"
#include "src/core/data/ItemsMap.h"
#include "src/events/EventEntryValues.h"
#include "src/events/GameEventChallengeData.h"

namespace progression {
struct BPItemReward;
struct BPRewardContent;
}  // namespace progression

// The reading every points event (heroic challenge, last stand) shares: a failed read throws the
// DataError of the key at fault; the event's reader logs it and skips the entry.
namespace eventmodes::challenge_entry {

// "eventNumber", the three "dd.MM.yyyy" dates ("statDate" is the start), "maxEnergy" and
// "maxPointsOnMap".
void ReadHeader(const engine::DataReader& entry, events::GameEventChallengeData& data);
// The event's stored pass state over the record.
void ReadPassState(events::GameEventChallengeData& data);
// "rewardsPacks" and "rewards" (the tiers with their free and paid rewards), in configuration order.
void ReadRewards(const engine::DataReader& entry, events::GameEventChallengeData& data);

// The tier's free and paid rewards from its "freeReward" and "battlepassReward" objects: the first
// key present decides the reward.
void AddFreeReward(const engine::DataReader& rewardData, progression::BPRewardContent& reward);
void AddBattlePassReward(const engine::DataReader& rewardData, progression::BPRewardContent& reward);
// The picture of a random item of that type and quality; empty but for rare and epic.
std::string GetItemsIcon(const progression::BPItemReward& items);

// The fixed hero set-up of the event's runs, "heroConfig"; items by name, none when unknown.
template <class Data>
void ReadHeroConfig(const engine::DataReader& config, Data& data) {
  const core::ItemsMap& items = core::ItemsMap::Get();
  data.weaponItem = items.GetByName(config.Required<std::string>("weaponItem"));
  data.weaponItemLevel = events::RequiredInt(config, "weaponItemLevel");
  data.heroLevel = events::RequiredInt(config, "heroLevel");
  data.chestItem = items.GetByName(config.Required<std::string>("chestItem"));
  data.chestItemLevel = events::RequiredInt(config, "chestItemLevel");
}

}  // namespace eventmodes::challenge_entry
