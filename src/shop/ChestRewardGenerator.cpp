/*
 * Rolls the contents of a chest from its drop chances, the player's roster and items, and counters
 * kept in NetworkPrefs. GenerateReward settles gold, a new hero, hero parts, a skin and then
 * items, in that order, because the item step depends on whether a hero was won. Counter changes
 * gather in Counters and reach the store only when the roll completes, so a failed roll leaves the
 * stored guarantees as they were. The remaining methods read those counters for display or manage
 * the separate chest level.
 */
#include "src/shop/ChestRewardGenerator.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemProgressList.h"
#include "src/core/data/ItemsMap.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/player/roster/HeroesConfigs.h"

namespace shop {
namespace {

using backend::NetworkPrefs;
using player::HeroConfig;

// Starting values for two one-time countdowns. A countdown at 0 is due, and -1 marks it as
// finished for good.
constexpr int kFirstHeroDefault = 14;
constexpr int kEpicItemDefault = 4;
constexpr int kNewHeroParts = 10;

// HasKey separates a counter never written from a stored 0, which for the countdowns means due.
int Stored(const std::string& key, int missing) { return NetworkPrefs::HasKey(key) ? NetworkPrefs::GetInt(key) : missing; }

// The counter writes of one opening, held back until it completes.
class Counters {
 public:
  // Searches from the newest write back, so a step sees what an earlier step of the same opening
  // set, and falls back to the store.
  int Get(const std::string& key, int missing) const {
    for (auto it = writes_.rbegin(); it != writes_.rend(); ++it) {
      if (it->first == key) return it->second;
    }
    return Stored(key, missing);
  }
  void Set(const std::string& key, int value) { writes_.emplace_back(key, value); }
  void Apply() const {
    for (const auto& [key, value] : writes_) NetworkPrefs::SetInt(key, value);
  }

 private:
  std::vector<std::pair<std::string, int>> writes_;
};

// The list must not be empty; the size serves as the exclusive upper bound of the draw.
template <class T>
const T* Pick(const std::vector<const T*>& list) {
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Adds to the hero's existing entry, so a new hero who also wins parts appears once with the sum.
void AddParts(ChestReward& reward, const HeroConfig* hero, int parts) {
  for (auto& [config, count] : reward.heroesParts) {
    if (config == hero) {
      count += parts;
      return;
    }
  }
  reward.heroesParts.emplace_back(hero, parts);
}

float SkinChance(const core::Chest& chest, player::HeroSkinQuality quality) {
  switch (quality) {
    case player::HeroSkinQuality::rare: return chest.heroSkinRareDropChance;
    case player::HeroSkinQuality::epic: return chest.heroSkinEpicDropChance;
    case player::HeroSkinQuality::legendary: return chest.heroSkinLegendaryDropChance;
  }
  return 0;
}

// The result indexes itemLists and kQualityNames. GenerateReward fills itemLists by casting 0 to 3
// to ItemQuality, so the enumerators must keep this same order.
int QualityIndex(core::ItemQuality quality) {
  switch (quality) {
    case core::ItemQuality::rare: return 1;
    case core::ItemQuality::epic: return 2;
    case core::ItemQuality::gold: return 3;
    default: return 0;
  }
}

const char* kQualityNames[4] = {"common", "rare", "epic", "gold"};

}  // namespace

std::vector<const core::Item*> ChestRewardGenerator::GetItemByQuality(const core::Chest& chest,
                                                                     core::ItemQuality quality) {
  if (chest.itemsMap == nullptr) return {};
  return GetItemByQuality(*chest.itemsMap, quality);
}

std::vector<const core::Item*> ChestRewardGenerator::GetItemByQuality(const core::ItemsMap& itemsMap,
                                                                     core::ItemQuality quality) {
  std::vector<const core::Item*> items;
  const items::ItemsController* store = items::ItemsController::Get();
  for (const core::Item* item : itemsMap.GetAllUnlockedItems()) {
    if (item->itemQuality != quality) continue;
    // An item whose level has reached the length of its progress list can't drop any more. Without
    // a controller, or for an item with no progress list, nothing counts as maxed.
    const bool maxed = store && item->progress != nullptr &&
                       std::any_of(store->GetAllItemsData().begin(), store->GetAllItemsData().end(), [item](const auto& data) {
                         return data->itemConfig == item && item->GetLevel(data->experience) >= item->progress->Count();
                       });
    if (!maxed) items.push_back(item);
  }
  return items;
}

std::optional<ChestReward> ChestRewardGenerator::GenerateReward(const core::Chest& chest) {
  using Q = core::ItemQuality;
  const bool red = chest.type == core::ChestType::red;
  std::vector<const core::Item*> itemLists[4];
  if (chest.itemsMap) {
    for (int q = 0; q < 4; ++q) itemLists[q] = GetItemByQuality(chest, static_cast<Q>(q));
  }
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (roster == nullptr) engine::Log::Error("Chest " + chest.chestName + ": no hero roster; no hero rewards");
  std::vector<const HeroConfig*> partsList;
  std::vector<const HeroConfig*> freeLists[3];
  const HeroConfig* named = nullptr;
  if (roster) {
    partsList = roster->GetPlayersHeroesConfigsForPointsReward();
    for (int q = 0; q < 3; ++q) freeLists[q] = roster->GetFreeHeroes(static_cast<player::HeroQuality>(q));
    if (!chest.guarantedHeroNameOnCountedChestOpen.empty()) {
      const HeroConfig* config = roster->heroConfigs().GetHeroConfig(chest.guarantedHeroNameOnCountedChestOpen);
      if (config && !roster->IsHeroOpen(*config)) named = config;
    }
  }

  Counters counters;
  ChestReward reward;
  // The upper bound is exclusive, so the 1 makes maxGold itself reachable.
  reward.gold = engine::Random::Range(chest.minGold, chest.maxGold + 1);

  const std::string toHeroKey = chest.chestName + "_toHeroOpens";
  const std::string heroDropsKey = chest.chestName + "_heroDrops";
  const int toHero = counters.Get(toHeroKey, 0) + 1;
  counters.Set(toHeroKey, toHero);
  const int heroDrops = counters.Get(heroDropsKey, 0);
  // This opening is already counted: with a guarantee of 10 and 9 stored, toHero is 10 and the
  // roll becomes 0, which passes any tier whose chance isn't negative.
  const bool heroGuaranteed = chest.guarantedHeroChestOpenCount >= 1 && toHero >= chest.guarantedHeroChestOpenCount;
  const float heroRoll = heroGuaranteed ? 0.0f : engine::Random::value();
  const std::pair<float, int> tiers[3] = {
      {chest.heroLegendaryDropChance, 2}, {chest.heroEpicDropChance, 1}, {chest.heroRareDropChance, 0}};
  // One roll is held against the tiers from legendary down. With chances of 0.01, 0.05 and 0.2, a
  // roll of 0.03 misses legendary and lands on epic; if no epic hero is free it falls through to
  // rare. The named hero replaces the pick on this chest's first hero drop, whatever the tier.
  for (const auto& [chance, quality] : tiers) {
    if (heroRoll > chance) continue;
    const HeroConfig* hero = nullptr;
    if (named && heroDrops == 0) {
      hero = named;
    } else if (!freeLists[quality].empty()) {
      hero = Pick(freeLists[quality]);
    }
    if (hero == nullptr) continue;
    // The count restarts only when a hero was really given, so a guarantee that found nobody free
    // stays due for the next opening.
    counters.Set(toHeroKey, 0);
    counters.Set(heroDropsKey, heroDrops + 1);
    reward.newHero = hero;
    AddParts(reward, hero, kNewHeroParts);
    break;
  }

  const bool heroFromRoll = reward.newHero != nullptr;
  const int firstHero = counters.Get("ChestsForFirstHero", kFirstHeroDefault);
  // A hero won by the roll, from any type of chest, ends the first-hero countdown for good.
  if (heroFromRoll) {
    if (firstHero != -1) counters.Set("ChestsForFirstHero", -1);
  } else if (red && firstHero >= 1) {
    // From the default of 14, fourteen red chests without a hero bring this to 0, and the
    // fifteenth gives an epic hero if its own roll gives none.
    counters.Set("ChestsForFirstHero", firstHero - 1);
  } else if (red && firstHero == 0) {
    counters.Set("ChestsForFirstHero", -1);
    const auto epics = roster ? roster->GetFreeHeroes(player::HeroQuality::epic) : std::vector<const HeroConfig*>{};
    if (!epics.empty()) {
      reward.newHero = Pick(epics);
      AddParts(reward, reward.newHero, kNewHeroParts);
    }
  }

  // A guaranteed number of parts replaces the chance roll; the two never add up.
  if (!partsList.empty()) {
    if (chest.guarantedHeroPartsCount >= 1) {
      AddParts(reward, Pick(partsList), chest.guarantedHeroPartsCount);
    } else if (chest.heroPartChance > 0 && chest.heroPartChance > engine::Random::value()) {
      AddParts(reward, Pick(partsList), chest.heroPartsCount);
    }
  }

  if (!chest.dropHeroSkinNames.empty() && roster) {
    const auto skins = roster->GetHeroSkinConfigs(chest.dropHeroSkinNames, true, false);
    if (!skins.empty()) {
      // All skins share one draw and the first whose chance exceeds it wins, so the order of the
      // list decides between skins that both qualify.
      const float draw = engine::Random::value();
      for (const player::HeroSkinConfig* skin : skins) {
        if (SkinChance(chest, skin->skinQuality) > draw) {
          reward.newHeroSkin = skin;
          break;
        }
      }
    }
  }

  // Red chests take these two chances from the test manager, yet the chest's own extraEpicChance
  // and extraRareChance must still be above 0 for the tier to drop at all.
  const float epicChance = red ? backend::ABTestManager::GetEpicItemDropcChance() : chest.extraEpicChance;
  const float rareChance = red ? backend::ABTestManager::GetRareItemDropChance() : chest.extraRareChance;
  const float goldChance = chest.extraGoldChance;
  const float secondItem = backend::ABTestManager::GetSecondItemDropChanceFromChest();
  const int itemCount = chest.itemsMap ? (engine::Random::value() <= secondItem ? 1 : 2) : 0;

  const std::string opensKey = chest.chestName + "_opens";
  const int opens = counters.Get(opensKey, 0) + 1;
  // With a guarantee of 10 and 9 stored, this opening reaches it and the counter returns to 0. A
  // chest with a guarantee of 0 gets here every time, so its counter stays at 0.
  const bool guaranteeReached = opens >= chest.guarantedItemChestOpenCount;
  counters.Set(opensKey, guaranteeReached ? 0 : opens);
  bool guaranteed = chest.guarantedItemChestOpenCount >= 1 && guaranteeReached;
  const bool hasGuarantee = chest.guarantedItemChestOpenCount >= 1;

  std::vector<const core::Item*> picked;
  for (int i = 0; i < itemCount; ++i) {
    int quality = 0;
    if (guaranteed) {
      // Only the first item takes the guarantee; a second one is drawn normally.
      guaranteed = false;
      quality = QualityIndex(chest.guarantedItemQuality);
    } else {
      const float draw = engine::Random::value();
      bool forcedEpic = false;
      // The countdown moves per drawn item, not per chest, and stands still when a hero was won.
      // From 4, four draws bring it to 0 and the fifth is forced to epic, once.
      if (reward.newHero == nullptr && red) {
        const int epicLeft = counters.Get("RedChestsForEpicItem", kEpicItemDefault);
        if (epicLeft == 0) {
          counters.Set("RedChestsForEpicItem", -1);
          forcedEpic = true;
        } else if (epicLeft >= 1) {
          counters.Set("RedChestsForEpicItem", epicLeft - 1);
        }
      }
      // Drawing the guaranteed quality by luck restarts the count, so the guarantee is measured
      // from the last such item.
      const auto resetFor = [&](Q q) {
        if (hasGuarantee && chest.guarantedItemQuality == q) counters.Set(opensKey, 0);
      };
      if (forcedEpic) {
        quality = 2;
      } else if (goldChance >= draw && goldChance > 0) {
        quality = 3;
        resetFor(Q::gold);
      } else if (epicChance >= draw && chest.extraEpicChance > 0) {
        quality = 2;
        resetFor(Q::epic);
      } else if (rareChance >= draw && chest.extraRareChance > 0) {
        quality = 1;
        resetFor(Q::rare);
      }
    }
    // Happens, for example, when the items of this quality are all maxed. Returning before Apply
    // discards the pending counters.
    if (itemLists[quality].empty()) {
      engine::Log::Error("Chest " + chest.chestName + ": no " + kQualityNames[quality] +
                         " item to give; the opening is not granted");
      return std::nullopt;
    }
    picked.push_back(Pick(itemLists[quality]));
  }

  // Two draws of the same item become one entry with a count of 2.
  for (const core::Item* item : picked) {
    const int index = CheckItemInRewardInList(reward, *item);
    if (index >= 0) {
      ++reward.items[static_cast<std::size_t>(index)].count;
    } else {
      reward.items.emplace_back(item, 1);
    }
  }
  counters.Apply();
  return reward;
}

// Gives the chest's fixed item list with rolled gold and touches no counter, so it brings no
// guarantee closer.
ChestReward ChestRewardGenerator::GetFirstChestReward(const core::Chest& chest) {
  ChestReward reward;
  for (const core::Item* item : chest.items) reward.items.emplace_back(item, 1);
  reward.gold = engine::Random::Range(chest.minGold, chest.maxGold + 1);
  return reward;
}

int ChestRewardGenerator::GetChestOpenCount(const core::Chest& chest) {
  return NetworkPrefs::GetInt(chest.chestName + "_opens");
}
int ChestRewardGenerator::GetOpenedToHeroCount(const core::Chest& chest) {
  return NetworkPrefs::GetInt(chest.chestName + "_toHeroOpens");
}
int ChestRewardGenerator::GetDroppedHeroCount(const core::Chest& chest) {
  return NetworkPrefs::GetInt(chest.chestName + "_heroDrops");
}
int ChestRewardGenerator::GetChestsForFirstHeroDrop() { return Stored("ChestsForFirstHero", kFirstHeroDefault); }
int ChestRewardGenerator::GetChestsForEpicItem() { return Stored("RedChestsForEpicItem", kEpicItemDefault); }

// With a guarantee of 10 and 3 openings stored, 7 remain.
int ChestRewardGenerator::GetChestOpenCountLeftToGetGuarantedItem(const core::Chest& chest) {
  const int opens = GetChestOpenCount(chest);
  return opens > 0 ? chest.guarantedItemChestOpenCount - opens : chest.guarantedItemChestOpenCount;
}

int ChestRewardGenerator::GetChestOpenCountLeftToGetGuarantedHero(const core::Chest& chest) {
  const int opens = GetOpenedToHeroCount(chest);
  return opens > 0 ? chest.guarantedHeroChestOpenCount - opens : chest.guarantedHeroChestOpenCount;
}

// Matches by address, so both sides must point at the same item definition; -1 means not found.
int ChestRewardGenerator::CheckItemInRewardInList(const ChestReward& reward, const core::Item& item) {
  for (std::size_t i = 0; i < reward.items.size(); ++i) {
    if (reward.items[i].item == &item) return static_cast<int>(i);
  }
  return -1;
}

int ChestRewardGenerator::GetChestLevel() { return NetworkPrefs::GetInt("ChestLevel"); }

void ChestRewardGenerator::SetChestLevel(int level) {
  // The level only rises; an equal or lower one is ignored.
  if (level <= GetChestLevel()) return;
  engine::Log::Info("set chest level: " + std::to_string(level));
  NetworkPrefs::SetInt("ChestLevel", level);
}

}  // namespace shop
