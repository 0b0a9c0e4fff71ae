/*
 * Merges several rewards into local totals before touching the player's state, then credits gold,
 * items and hero parts in that order.
 */
#include "src/shop/chests/ChestGrant.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "src/core/data/Item.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/shop/Gold.h"

namespace shop {

void GrantChestRewards(const std::vector<const ChestReward*>& rewards) {
  int gold = 0;
  std::vector<core::ItemsCount> items;
  std::vector<std::pair<const player::HeroConfig*, int>> heroes;
  for (const ChestReward* reward : rewards) {
    gold += reward->gold;
    for (const core::ItemsCount& entry : reward->items) {
      // Items match by ID, so entries of 2 and 3 copies become one of 5. An entry's item pointer
      // must not be null, as it is dereferenced.
      auto it = std::find_if(items.begin(), items.end(), [&](const auto& e) { return e.item->ID == entry.item->ID; });
      if (it == items.end()) items.push_back(entry);
      else it->count += entry.count;
    }
    for (const auto& [hero, parts] : reward->heroesParts) {
      // Heroes match by the address of their config, not by a field in it.
      auto it = std::find_if(heroes.begin(), heroes.end(), [&](const auto& e) { return e.first == hero; });
      if (it == heroes.end()) heroes.emplace_back(hero, parts);
      else it->second += parts;
    }
  }
  Gold::Add(gold);
  if (!items.empty()) {
    items::ItemsController* owned = items::ItemsController::Get();
    // Only the items are skipped here: the gold is already credited and the hero parts still
    // follow.
    if (!owned || owned->isSaveBlocked()) {
      engine::Log::Error("Chest opening: the owned items are not loaded; the chest's items are not granted");
    } else {
      for (const core::ItemsCount& entry : items) owned->AddCountOfItemAndSave(*entry.item, entry.count);
    }
  }
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  for (const auto& [hero, parts] : heroes) {
    if (roster && hero) roster->AddHeroPoints(*hero, parts);
  }
}

}  // namespace shop
