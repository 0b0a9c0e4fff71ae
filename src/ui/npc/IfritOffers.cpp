/*
 * Builds the ifrit's offers from the rules in a data file and from what the player owns and has
 * unlocked. DrawIfritOffers fills a pool of weighted packs, first from the owned items and then
 * from random draws per quality, and takes up to two of them by weight. PackCount sizes each pack
 * when it enters the pool, while PackCost prices only the packs that were picked. The draws share
 * engine::Random, so changing their order or number changes the result for a given random
 * sequence.
 */
#include "src/ui/npc/IfritOffers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/DataAssets.h"
#include "engine/Random.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/data/ItemProgressData.h"
#include "src/core/data/ItemProgressList.h"
#include "src/items/Items.h"

namespace ui {

namespace {

constexpr std::size_t kIfritQualities = 3;

// Common, rare and epic index their lists; any other quality has none.
std::optional<std::size_t> IfritQualityIndex(const core::Item& item) {
  switch (item.itemQuality) {
    case core::ItemQuality::common: return 0;
    case core::ItemQuality::rare: return 1;
    case core::ItemQuality::epic: return 2;
    default: return std::nullopt;
  }
}

// A missing index or a short list gives 0, which as a weight or a price factor keeps the item out
// of the pool.
int IfritAt(const std::vector<int>& list, std::optional<std::size_t> index) {
  return index && *index < list.size() ? list[*index] : 0;
}

}  // namespace

const IfritOfferRules& IfritOfferRules::Get() { return engine::DataAssets::Load<IfritOfferRules>("items/IfritOffers.json"); }

void IfritOfferRules::AfterRead(const engine::DataReader& reader) const {
  // PackCount runs a binary search on the ladder, which needs ascending order.
  if (countLadder.empty() || !std::is_sorted(countLadder.begin(), countLadder.end())) {
    reader.Fail("countLadder", "an ascending list of pack sizes");
  }
  for (const auto& [name, list] : {std::pair{"ownedWeightsEquipped", &ownedWeightsEquipped},
                                   std::pair{"ownedWeightsUnequipped", &ownedWeightsUnequipped},
                                   std::pair{"drawCounts", &drawCounts}, std::pair{"drawWeights", &drawWeights},
                                   std::pair{"priceFactors", &priceFactors}}) {
    if (list->size() != kIfritQualities) reader.Fail(name, "one value each for common, rare and epic");
  }
  // Discount draws run from 0 to 99, so a last bound of 99 or more gives every draw a rate.
  if (discountUpTo.empty() || discountUpTo.size() != discountRates.size() || discountUpTo.back() < 99) {
    reader.Fail("discountUpTo", "one bound per rate, the last reaching 99");
  }
}

std::optional<int> IfritOfferRules::PackCount(const core::Item& item, int ownedCopies) const {
  if (!item.progress) return std::nullopt;
  for (const core::ItemProgressData& step : item.progress->data) {
    const int need = step.itemsCount - ownedCopies;
    if (need < 0) continue;
    // Takes the first rung not below the need. With a ladder of 5, 10, 20 and 50, a step at 30
    // copies and 18 owned, the need is 12 and the pack holds 20. A need above the last rung is
    // used as it is.
    const auto rung = std::lower_bound(countLadder.begin(), countLadder.end(), need);
    int count = rung != countLadder.end() ? *rung : need;
    if (item.itemQuality == core::ItemQuality::rare) count = std::max(count, minRareCount);
    if (item.itemQuality == core::ItemQuality::common) count = std::max(count, minCommonCount);
    return count;
  }
  return std::nullopt;
}

int IfritOfferRules::PackCost(const core::Item& item, int count, int g) const {
  const int base = IfritAt(priceFactors, IfritQualityIndex(item)) * count;
  // Starts from the last rate, which stays in force if g passes every bound.
  float rate = discountRates.empty() ? 0.0f : discountRates.back();
  for (std::size_t i = 0; i < discountUpTo.size() && i < discountRates.size(); ++i) {
    if (g <= discountUpTo[i]) {
      rate = discountRates[i];
      break;
    }
  }
  // The discount is rounded up, in the buyer's favour. A factor of 3 and 10 copies give a base of
  // 30; a rate of 0.25 takes off 7.5, rounded to 8, and the price is 22.
  return base - static_cast<int>(std::ceil(rate * static_cast<float>(base)));
}

std::vector<items::OfferItemsPack> DrawIfritOffers(const IfritOfferRules& rules, const IfritOfferInputs& inputs) {
  std::vector<items::OfferItemsPack> pool;
  // A pack with no weight or no price is never offered: it could only be drawn at a running total
  // equal to the draw, and would sell for nothing.
  auto add = [&](const core::Item& item, int weight) {
    const std::optional<int> count = rules.PackCount(item, items::Items::GetItemsCount(item));
    if (!count || weight <= 0 || IfritAt(rules.priceFactors, IfritQualityIndex(item)) <= 0) return;
    items::OfferItemsPack pack;
    // The pack points at the catalogue item, so the item must outlive the returned offers.
    pack.item = &item;
    pack.count = *count;
    pack.weight = weight;
    pool.push_back(pack);
  };
  for (const auto& [item, slot] : inputs.owned) {
    if (!item) continue;
    add(*item, IfritAt(slot >= 0 ? rules.ownedWeightsEquipped : rules.ownedWeightsUnequipped, IfritQualityIndex(*item)));
  }
  std::vector<const core::Item*> groups[kIfritQualities];
  for (const core::Item* item : inputs.unlocked) {
    if (!item) continue;
    const bool owned = std::any_of(inputs.owned.begin(), inputs.owned.end(),
                                   [&](const auto& o) { return o.first && o.first->ID == item->ID; });
    // Items above the reached world are left out unless the player already owns one with the same
    // ID.
    if (item->level > inputs.worldNumber && !owned) continue;
    if (const std::optional<std::size_t> quality = IfritQualityIndex(*item)) groups[*quality].push_back(item);
  }
  for (std::size_t quality = 0; quality < kIfritQualities; ++quality) {
    const std::vector<const core::Item*>& group = groups[quality];
    for (int draw = 0; draw < IfritAt(rules.drawCounts, quality); ++draw) {
      if (group.empty()) break;
      // The group is not reduced after a draw, so one item can enter the pool several times and
      // gain weight by it.
      const core::Item& item = *group[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(group.size())))];
      add(item, IfritAt(rules.drawWeights, quality));
    }
  }
  std::vector<items::OfferItemsPack> offers;
  for (int pick = 0; pick < 2 && !pool.empty(); ++pick) {
    int sum = 0;
    for (const items::OfferItemsPack& pack : pool) sum += pack.weight;
    // Weights of 5, 3 and 2 sum to 10, so d runs from 0 to 9. For d = 7 the running total goes 5,
    // then 8, which passes 7, and the second pack is chosen.
    const int d = engine::Random::Range(0, sum);
    int total = 0;
    std::size_t chosen = pool.size() - 1;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      total += pool[i].weight;
      if (total > d) {
        chosen = i;
        break;
      }
    }
    offers.push_back(pool[chosen]);
    // Removes the picked entry, so the second pick sums the weights of the rest.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(chosen));
  }
  for (std::size_t i = 0; i < offers.size(); ++i) {
    items::OfferItemsPack& pack = offers[i];
    pack.goldAds = rules.goldAds;
    // Only the second offer can turn into the advertisement's gold, so a lone offer is always sold
    // for crystals. The chance is not drawn at all when advertisements cannot be shown.
    if (i == 1 && inputs.canShowAds && engine::Random::value() <= rules.adsChance) pack.isADSReward = true;
    pack.cost = rules.PackCost(*pack.item, pack.count, engine::Random::Range(0, 100));
  }
  return offers;
}

}  // namespace ui
