#pragma once
#include <optional>
#include <string>
#include <vector>

#include "src/core/data/ItemEnums.h"
#include "src/shop/ChestReward.h"

namespace core {
struct Chest;
class Item;
class ItemsMap;
}  // namespace core

namespace shop {

// Rolls chest openings from the engine's shared generator, in a fixed order of draws, and keeps
// the store's guarantee counters: per chest "<chestName>_opens", "_toHeroOpens" and "_heroDrops";
// shared "ChestsForFirstHero" (red chests before the first-hero grant, 14 when missing, -1 once
// done), "RedChestsForEpicItem" (4 when missing) and "ChestLevel". Granting is the caller's.
class ChestRewardGenerator {
 public:
  // None, logged, when an item of a quality with no candidate is due; then no counter moves.
  static std::optional<ChestReward> GenerateReward(const core::Chest& chest);
  // The first chest's fixed items, one each, and its gold; no counter moves.
  static ChestReward GetFirstChestReward(const core::Chest& chest);
  // The catalogue's unlocked items of the quality, in order, without those of which the player
  // owns a copy at its last level.
  static std::vector<const core::Item*> GetItemByQuality(const core::Chest& chest, core::ItemQuality quality);
  static std::vector<const core::Item*> GetItemByQuality(const core::ItemsMap& itemsMap, core::ItemQuality quality);

  static int GetChestOpenCount(const core::Chest& chest);
  static int GetOpenedToHeroCount(const core::Chest& chest);
  static int GetDroppedHeroCount(const core::Chest& chest);
  static int GetChestsForFirstHeroDrop();
  static int GetChestsForEpicItem();
  static int GetChestOpenCountLeftToGetGuarantedItem(const core::Chest& chest);
  static int GetChestOpenCountLeftToGetGuarantedHero(const core::Chest& chest);
  // Index of the reward's entry holding that very item, or -1.
  static int CheckItemInRewardInList(const ChestReward& reward, const core::Item& item);

  static int GetChestLevel();
  // Only a higher world than the stored one is written.
  static void SetChestLevel(int level);
};

}  // namespace shop
