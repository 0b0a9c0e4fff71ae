/*
 * Turns the battle pass document into season data, walking from the season to its tiers and to the
 * free and premium reward of each tier. Both sides try ReadCommonKind first; only the premium side
 * goes on to the unique kinds and a fallback chest. Item ids and hero names are resolved while
 * reading, so the rewards point to configs owned elsewhere. Skin names gather in skins_ across
 * calls and are never emptied, so one reader has to read all seasons if skins() is to cover them.
 */
#include "src/progression/battlepass/BattlePassRewardReader.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/Chest.h"
#include "src/core/data/ItemsMap.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroesConfigs.h"

namespace progression {

// The three references and the heroes pointer are kept, not copied, so what they refer to has to
// outlive the reader.
BattlePassRewardReader::BattlePassRewardReader(const std::vector<std::string>& chestsNames, const RandomItemIcons& icons,
                                               const core::ItemsMap& items, const player::HeroesConfigs* heroes)
    : chestsNames_(chestsNames), icons_(icons), items_(items), heroes_(heroes) {}

BRDate BattlePassRewardReader::ReadDate(const engine::DataReader& date) {
  engine::DateTime parsed;
  if (!engine::DateTime::TryParseExact(date.As<std::string>(), "dd.MM.yyyy", parsed)) date.Fail("a date is \"dd.MM.yyyy\"");
  return BRDate{parsed.Day(), parsed.Month(), parsed.Year()};
}

BPSeason BattlePassRewardReader::ReadSeason(const engine::DataReader& season, int rewardCrystalsCost) {
  BPSeason out;
  out.rewardCrystalsCost = rewardCrystalsCost;
  out.seasonNumber = season.Required<int>("seasonNumber");
  out.startDate = ReadDate(season.Child("startDate"));
  out.endDate = ReadDate(season.Child("endDate"));
  const engine::DataReader tiers = season.Child("rewards");
  // Tiers keep the order of the document, so the index in rewards is the tier's position, counted
  // from 0.
  for (std::size_t i = 0; i < tiers.size(); ++i) out.rewards.push_back(ReadTier(tiers.At(i)));
  return out;
}

BPRewardContent BattlePassRewardReader::ReadTier(const engine::DataReader& tier) {
  BPRewardContent out;
  out.tokensCost = tier.Required<int>("tokensCost");
  out.freeReward = ReadFreeReward(tier.Child("freeReward"));
  out.battlepassReward = ReadPremiumReward(tier.Child("battlepassReward"));
  return out;
}

BPItemReward BattlePassRewardReader::ReadItems(const engine::DataReader& items) const {
  BPItemReward out;
  out.itemType = core::ReadItemType(items.Child("type"));
  out.itemQuality = core::ReadItemQuality(items.Child("quality"));
  out.itemsCount = items.Required<int>("count");
  out.icon = icons_.Icon(out.itemQuality, out.itemType);
  return out;
}

bool BattlePassRewardReader::ReadCommonKind(const engine::DataReader& reward, BPReward& out) const {
  if (!reward.json().is_object()) reward.Fail("a reward is an object");
  if (reward.Has("chest")) {
    const std::string name = reward.Required<std::string>("chest");
    // A name the pass does not list gives nothing.
    if (std::find(chestsNames_.begin(), chestsNames_.end(), name) != chestsNames_.end()) out.chest = core::Chest::Get(name);
    // True even when the chest is not listed: the key has decided the kind, so the premium reader
    // must not go on to its fallback chest.
    return true;
  }
  if (reward.Has("gold")) {
    out.gold = reward.Required<int>("gold");
    return true;
  }
  if (reward.Has("items")) {
    out.items = ReadItems(reward.Child("items"));
    return true;
  }
  return false;
}

BPReward BattlePassRewardReader::ReadFreeReward(const engine::DataReader& reward) const {
  BPReward out;
  // The result is ignored: a free reward of no shared kind stays a default BPReward, with no error
  // logged and no fallback.
  ReadCommonKind(reward, out);
  return out;
}

const player::HeroConfig* BattlePassRewardReader::Hero(const engine::DataReader& reward) const {
  const std::string name = reward.Required<std::string>("name");
  return heroes_ ? heroes_->GetHeroConfig(name) : nullptr;
}

BPReward BattlePassRewardReader::ReadPremiumReward(const engine::DataReader& reward) {
  BPReward out;
  if (ReadCommonKind(reward, out)) return out;
  if (reward.Has("item")) {
    const engine::DataReader item = reward.Child("item");
    out.isUnique = true;
    // ReadItems makes "type", "quality" and "count" required here besides "itemId". The icon it
    // picks by quality and type is replaced below by the item's own.
    out.items = ReadItems(item);
    const int id = item.Required<int>("itemId");
    out.items.item = items_.GetByID(id);
    if (!out.items.item) item.Fail("itemId", "no item has the id " + std::to_string(id));
    out.items.icon = out.items.item->battlePassIcon;
    out.buttonIcon = out.items.item->battlePassButtonIcon;
  } else if (reward.Has("goldItem")) {
    // The key alone decides; its value is not read.
    out.isUnique = true;
    out.isGoldItem = true;
  } else if (reward.Has("hero")) {
    // An unknown hero would be featured and grant nothing.
    if (const player::HeroConfig* hero = Hero(reward.Child("hero"))) {
      out.isUnique = true;
      out.heroConfig = hero;
      out.uniqueSlotIcon = hero->battlePassSlotIcon;
      out.buttonIcon = hero->battlePassButtonIcon;
    }
  } else if (reward.Has("skin")) {
    const engine::DataReader skin = reward.Child("skin");
    out.isUnique = true;
    const std::string skinName = skin.Required<std::string>("skinName");
    if (const player::HeroConfig* hero = Hero(skin)) {
      out.heroConfig = hero;
      out.skinName = skinName;
      // A skin name gets into skins_ only when the hero has a config for it, so skins() leaves out
      // names the hero does not know.
      if (const player::HeroSkinConfig* config = hero->GetSkinConfig(out.skinName)) {
        out.uniqueSlotIcon = config->battlePassSlotIcon;
        out.buttonIcon = config->battlePassButtonIcon;
        skins_.push_back(out.skinName);
      }
    }
  } else if (reward.Has("heroCopies")) {
    const engine::DataReader copies = reward.Child("heroCopies");
    // Read before the hero is looked up, so a bad count fails the read even when the hero is
    // unknown.
    const int count = copies.Required<int>("count");
    if (const player::HeroConfig* hero = Hero(copies)) {
      out.isUnique = true;
      out.uniqueSlotIcon = hero->battlePassSlotIcon;
      out.heroConfig = hero;
      out.heroCopiesCount = count;
    }
  } else {
    std::string keys;
    for (const auto& [key, value] : reward.json().items()) keys += " \"" + key + "\"";
    engine::Log::Error("Battle pass premium reward of no known kind (" + reward.path() + ":" + keys +
                       "); it gives the gold tokens chest");
    // Fetched directly, without the check against chestsNames_ that a "chest" key goes through.
    out.chest = core::Chest::Get("GoldTokensChest");
  }
  return out;
}

}  // namespace progression
