/*
 * Fills the record of a points event from its JSON entry and from the stored pass state.
 * ReadHeader must run before ReadPassState, which looks the state up by the event number the
 * header sets. ReadRewards walks the packs and the tiers and hands each tier to AddFreeReward and
 * AddBattlePassReward; both try the same common kinds first and then their own keys. A missing
 * required value throws out of these functions and leaves the record half filled, so the caller
 * has to drop it.
 */
#include "src/eventmodes/ChallengeEventEntry.h"

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "src/core/data/Chest.h"
#include "src/events/GameEventsManager.h"
#include "src/events/HeroicPassRecord.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/progression/battlepass/BPRewardContent.h"
#include "src/progression/battlepass/RandomItemIcons.h"

namespace eventmodes::challenge_entry {
namespace {

using engine::DataReader;
using events::IntOr;
using events::RequiredInt;

// The roster's catalogue once the roster stands, else the shipped one.
const player::HeroConfig* FindHero(std::string_view name) {
  // A standing roster answers alone: a name it does not find is not looked up again in the shipped
  // catalogue. The result can be null, and callers test it.
  if (const heroes::HeroesController* roster = heroes::HeroesController::Get()) return roster->GetHeroConfig(name);
  // The error stops here, so an unreadable catalogue costs the hero and skin rewards their hero
  // but does not make the whole entry fail.
  try {
    return player::HeroesConfigs::Get().GetHeroConfig(name);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Event pass: the hero catalogue is not read; no hero rewards: ") + error.what());
    return nullptr;
  }
}

const progression::RandomItemIcons& ItemIcons() {
  // Built once, at the first call. The names go in by position, epic before rare with the same
  // five item types in each half, so a swapped pair would show the wrong picture.
  static const progression::RandomItemIcons icons{
      "random epic staff", "random epic chest", "random epic necklace", "random epic ring", "random epic earring",
      "random rare staff", "random rare chest", "random rare necklace", "random rare ring", "random rare earring"};
  return icons;
}

progression::BPItemReward ReadItems(const DataReader& items) {
  progression::BPItemReward out;
  out.itemType = core::ReadItemType(items.Child("type"));
  out.itemQuality = core::ReadItemQuality(items.Child("quality"));
  out.itemsCount = RequiredInt(items, "count");
  // The picture is chosen by type and quality, so both must be set before this call.
  out.icon = GetItemsIcon(out);
  return out;
}

// "chest", "gold" and "items", which both tracks test first; false when the object holds none.
bool ReadCommonKind(const DataReader& reward, progression::BPReward& out) {
  if (!reward.json().is_object()) reward.Fail("expected a reward object");
  // The order of these tests decides, not the order in the JSON: an object with both "gold" and
  // "chest" gives the chest only, and its gold is not read.
  if (reward.Has("chest")) {
    out.chest = core::Chest::Get(reward.Required<std::string>("chest"));
  } else if (reward.Has("gold")) {
    out.gold = RequiredInt(reward, "gold");
  } else if (reward.Has("items")) {
    out.items = ReadItems(reward.Child("items"));
  } else {
    // Nothing was written to out, so the caller can go on with the keys of its own track.
    return false;
  }
  return true;
}

// "ingots" and "crystals", which both tracks test last.
void ReadCurrencyKind(const DataReader& reward, progression::BPReward& out) {
  // With neither key the reward stays as the caller reset it: an empty reward, not an error.
  if (reward.Has("ingots")) {
    out.ingots = RequiredInt(reward, "ingots");
  } else if (reward.Has("crystals")) {
    out.crystals = RequiredInt(reward, "crystals");
  }
}

events::GameEventRewardPack ReadPack(const DataReader& pack) {
  events::GameEventRewardPack out;
  // The ranks are required, while a pack may leave out its prizes: an absent amount reads as 0 and
  // an absent "item" keeps the default quality.
  out.minRank = RequiredInt(pack, "minRank");
  out.maxRank = RequiredInt(pack, "maxRank");
  out.gold = IntOr(pack, "gold", 0);
  out.crystals = IntOr(pack, "crystals", 0);
  if (pack.Has("item")) out.itemQuality = core::ReadItemQuality(pack.Child("item"));
  out.heroCopies = IntOr(pack, "heroCopies", 0);
  out.ingots = IntOr(pack, "ingots", 0);
  return out;
}

}  // namespace

void ReadHeader(const DataReader& entry, events::GameEventChallengeData& data) {
  if (!entry.json().is_object()) entry.Fail("expected an entry object");
  data.eventNumber = RequiredInt(entry, "eventNumber");
  data.startDate = events::RequiredDate(entry, "statDate");
  data.endDate = events::RequiredDate(entry, "endDate");
  data.announcementDate = events::RequiredDate(entry, "announcementDate");
  data.maxEnergy = RequiredInt(entry, "maxEnergy");
  data.maxPointsOnMap = RequiredInt(entry, "maxPointsOnMap");
}

void ReadPassState(events::GameEventChallengeData& data) {
  // The event number is the key of the lookup; before ReadHeader has set it, this would fetch the
  // state of the wrong event.
  const events::HeroicPassData pass = events::GameEventsManager::GetHeroicPassData(data.eventNumber);
  data.isSpecialTicketsOfferBought = pass.isSpecialTicketsOfferBought;
  data.isHeroicPassActive = pass.isHeroicPassActive;
  data.points = pass.points;
  data.freeRewardNumber = pass.freeRewardNumber;
  data.heroicPassRewardNumber = pass.heroicPassRewardNumber;
  data.isNewEvent = pass.isNewEvent;
}

void ReadRewards(const DataReader& entry, events::GameEventChallengeData& data) {
  const DataReader packs = entry.Child("rewardsPacks");
  // Packs and tiers are appended, so the record must come in with empty lists; a second call would
  // double them.
  for (std::size_t i = 0; i < packs.size(); ++i) data.rewardsPacks.push_back(ReadPack(packs.At(i)));
  const DataReader tiers = entry.Child("rewards");
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    const DataReader tier = tiers.At(i);
    // The tier is placed in the list first and filled through this reference, which holds because
    // nothing else is added to the list during the pass.
    progression::BPRewardContent& content = data.rewards.emplace_back();
    content.tokensCost = RequiredInt(tier, "tokensCost");
    AddFreeReward(tier, content);
    AddBattlePassReward(tier, content);
  }
}

void AddFreeReward(const DataReader& rewardData, progression::BPRewardContent& reward) {
  const DataReader free = rewardData.Child("freeReward");
  // Cleared first, so that a reused tier does not keep an old chest beside a new gold amount.
  reward.freeReward = {};
  if (!ReadCommonKind(free, reward.freeReward)) ReadCurrencyKind(free, reward.freeReward);
}

void AddBattlePassReward(const DataReader& rewardData, progression::BPRewardContent& reward) {
  const DataReader paid = rewardData.Child("battlepassReward");
  progression::BPReward& out = reward.battlepassReward;
  out = {};
  if (ReadCommonKind(paid, out)) return;
  if (paid.Has("item")) {
    const int id = RequiredInt(paid.Child("item"), "itemId");
    // An unknown id leaves the reward empty without an error; the tier keeps its place and its
    // cost.
    if (const core::Item* item = core::ItemsMap::Get().GetByID(id)) {
      out.items.item = item;
      out.items.icon = item->battlePassIcon;
      out.buttonIcon = item->battlePassButtonIcon;
    }
  } else if (paid.json().contains("goldItem")) {
    // The gold item is drawn when the tier is claimed.
    out.isUnique = true;
    // Only the presence of the key counts; its value is not read.
    out.isGoldItem = true;
  } else if (paid.Has("hero")) {
    // Set before the lookup, so the reward stays unique even when the hero is not found.
    out.isUnique = true;
    if (const player::HeroConfig* hero = FindHero(paid.Child("hero").Required<std::string>("name"))) {
      out.heroConfig = hero;
      out.uniqueSlotIcon = hero->battlePassSlotIcon;
      out.buttonIcon = hero->battlePassButtonIcon;
    }
  } else if (paid.Has("skin")) {
    const DataReader skin = paid.Child("skin");
    // Read before the hero is looked up, so a missing "skinName" fails the entry even for an
    // unknown hero.
    const std::string skinName = skin.Required<std::string>("skinName");
    if (const player::HeroConfig* hero = FindHero(skin.Required<std::string>("name"))) {
      out.heroConfig = hero;
      out.skinName = skinName;
      // A skin the hero does not have keeps the hero and the skin name, but gets no pictures.
      if (const player::HeroSkinConfig* config = hero->GetSkinConfig(skinName)) {
        out.uniqueSlotIcon = config->battlePassSlotIcon;
        out.buttonIcon = config->battlePassButtonIcon;
      }
    }
  } else {
    ReadCurrencyKind(paid, out);
  }
}

std::string GetItemsIcon(const progression::BPItemReward& items) { return ItemIcons().Icon(items.itemQuality, items.itemType); }

}  // namespace eventmodes::challenge_entry
