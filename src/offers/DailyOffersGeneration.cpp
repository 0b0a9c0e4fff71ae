// Drawing the six daily deals: item candidates, hero copies, then the prices.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/offers/DailyDealsData.h"
#include "src/offers/DailyOffersController.h"
#include "src/player/roster/HeroData.h"

namespace offers {
namespace {
using backend::NetworkPrefs;

// Compares IDs, so two separate objects for one item count as the same.
bool IsAlreadyInPackList(const core::Item& item, const std::vector<const core::Item*>& list) {
  return std::any_of(list.begin(), list.end(), [&](const core::Item* other) { return other->ID == item.ID; });
}

// The upper bound of the integer Range is exclusive, so the result is a valid index; size must be
// above 0.
int UniformIndex(std::size_t size) { return engine::Random::Range(0, static_cast<int>(size)); }

// The first entry whose running weight reaches a draw in [0, total); the first one when the total is 0.
int WeightedIndex(const std::vector<int>& weights) {
  int total = 0;
  // Negative weights count as 0 here and in the loop below, so the running sum never falls and
  // ends exactly at total.
  for (int weight : weights) total += std::max(0, weight);
  const int d = total > 0 ? engine::Random::Range(0, total) : 0;
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += std::max(0, weights[i]);
    if (sum >= d) return static_cast<int>(i);
  }
  // Reached only for an empty list, with the result -1; DrawItem returns before asking in that
  // case.
  return static_cast<int>(weights.size()) - 1;
}
}  // namespace

const core::ItemsMap& DailyOffersController::Catalogue() {
  const items::ItemsController* owned = items::ItemsController::Get();
  return owned ? owned->GetCatalogue() : core::ItemsMap::Get();
}

// Builds the pool that all item slots of one draw share: first the player's own items, then a few
// random unlocked ones the player does not own. An item owned twice is entered twice, which raises
// its chance and lets it fill two slots.
std::vector<DailyOffersController::Candidate> DailyOffersController::ItemCandidates() const {
  std::vector<Candidate> candidates;
  std::vector<const core::Item*> listed;
  if (items::ItemsController* owned = items::ItemsController::Get()) {
    for (const auto& [item, level, slot, id] : owned->GetAllPlayersItems()) {
      if (!item) continue;
      const DailyDealsQuality* quality = data().Of(item->itemQuality);
      // A slot number of 0 or more marks an equipped item. A quality the deals' data does not
      // describe gets weight 0 but stays in the pool.
      candidates.push_back({item, quality ? (slot >= 0 ? quality->equippedWeight : quality->storedWeight) : 0});
      listed.push_back(item);
    }
  }
  std::vector<const core::Item*> groups[3];
  for (const core::Item* item : Catalogue().GetAllUnlockedItems()) {
    if (IsAlreadyInPackList(*item, listed)) continue;
    const int q = static_cast<int>(item->itemQuality);
    // Only the first three qualities take part; the check also keeps the array index in range.
    if (q >= 0 && q < 3) groups[q].push_back(item);
  }
  for (int q = 0; q < 3; ++q) {
    const DailyDealsQuality& quality = *data().Of(static_cast<core::ItemQuality>(q));
    // Picks without repetition: each chosen item leaves its group, so a group of 2 with 5 draws
    // gives 2 candidates.
    for (int draw = 0; draw < quality.catalogueDraws && !groups[q].empty(); ++draw) {
      const int pick = UniformIndex(groups[q].size());
      candidates.push_back({groups[q][static_cast<std::size_t>(pick)], quality.catalogueWeight});
      groups[q].erase(groups[q].begin() + pick);
    }
  }
  return candidates;
}

// Takes one item out of the shared pool, in up to two steps: the epic deal while it is still due,
// then a weighted draw. The caller's list shrinks, so one entry cannot fill two slots of the same
// set.
std::optional<OfferInfo> DailyOffersController::DrawItem(std::vector<Candidate>& candidates, int pool) {
  std::vector<int> indices;
  auto collect = [&](auto keep) {
    indices.clear();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (keep(*candidates[i].item)) indices.push_back(static_cast<int>(i));
    }
  };
  auto ofQuality = [](core::ItemQuality quality) { return [quality](const core::Item& item) { return item.itemQuality == quality; }; };
  int chosen = -1;
  // A missing key reads as 0, so the epic deal is due from the very first draw until one has been
  // given.
  if (pool == DailyDealSlot::epicFirst && NetworkPrefs::GetInt(kEpicKey, 0) == 0) {
    collect(ofQuality(core::ItemQuality::epic));
    if (!indices.empty()) {
      chosen = indices[static_cast<std::size_t>(UniformIndex(indices.size()))];
      // Any value but 0 ends the promise, so later draws for this pool go straight to the weighted
      // choice.
      NetworkPrefs::SetInt(kEpicKey, -1);
    } else {
      // The promise stays for the next draw; a rare stands in, else any candidate.
      collect(ofQuality(core::ItemQuality::rare));
      engine::Log::Warning(std::string("DailyOffersController: no epic item for the epic deal; ") +
                           (indices.empty() ? "another item" : "a rare item") + " is offered");
      if (!indices.empty()) chosen = indices[static_cast<std::size_t>(UniformIndex(indices.size()))];
    }
  }
  if (chosen < 0) {
    // The commons pool has no fallback: without a common item left, the slot stays empty. The
    // other pools take any candidate, including an epicFirst slot that found neither an epic nor a
    // rare.
    if (pool == DailyDealSlot::commons) collect(ofQuality(core::ItemQuality::common));
    else collect([](const core::Item&) { return true; });
    if (indices.empty()) return std::nullopt;
    std::vector<int> weights;
    for (int i : indices) weights.push_back(candidates[static_cast<std::size_t>(i)].weight);
    // WeightedIndex answers with a position in the filtered list; indices turns it back into one
    // in candidates.
    chosen = indices[static_cast<std::size_t>(WeightedIndex(weights))];
  }
  OfferInfo offer;
  offer.item = candidates[static_cast<std::size_t>(chosen)].item;
  offer.count = 1;
  candidates.erase(candidates.begin() + chosen);
  return offer;
}

// Picks a hero uniformly and sizes the deal by the points that hero's lowest perk needs for its
// next level. The hero leaves freeHeroes, so its entry serves one slot per draw.
std::optional<OfferInfo> DailyOffersController::GenerateHeroReward(std::vector<const player::HeroData*>& freeHeroes,
                                                                   float minCountCoef, float maxCountCoef) const {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!roster || freeHeroes.empty()) return std::nullopt;
  const int pick = UniformIndex(freeHeroes.size());
  const player::HeroData& hero = *freeHeroes[static_cast<std::size_t>(pick)];
  freeHeroes.erase(freeHeroes.begin() + pick);
  const int points = roster->GetPointsToNextPerkLevel(hero, hero.GetPerkLevel(roster->GetLowestPerkNumber(hero)));
  // With 50 points and coefficients 0.25 and 0.5, the bounds are 13 (12.5 rounded up) and 25, and
  // the draw gives 13 to 24 before the clamp.
  const int low = static_cast<int>(std::ceil(points * minCountCoef));
  const int high = static_cast<int>(std::ceil(points * maxCountCoef));
  // Equal or reversed bounds skip the random call and use the lower one.
  int count = high > low ? engine::Random::Range(low, high) : low;
  // The clamp comes last, so even a hero who needs 0 points gives the minimum count. The minimum
  // in the data must not exceed kMaxHeroCopies, as std::clamp requires ordered bounds.
  count = std::clamp(count, data().minHeroCopiesCount, DailyDealsData::kMaxHeroCopies);
  OfferInfo offer;
  offer.heroName = hero.heroName();
  offer.count = count;
  return offer;
}

void DailyOffersController::SetPrice(OfferInfo& offer) const {
  // Free deals, empty slots and deals without a currency keep their cost of 0.
  if (offer.isFree || (!offer.isGold && !offer.isCrystals)) return;
  if (offer.item) {
    const DailyDealsQuality* quality = data().Of(offer.item->itemQuality);
    const int base = quality ? (offer.isGold ? quality->gold : quality->crystals) : 0;
    offer.cost = base * offer.count;
  } else if (offer.isGold) {
    offer.cost = data().heroCopyGold * offer.count;
  } else {
    // Hero copies for crystals come at one of three discounts.
    const int r = engine::Random::Range(0, 100);
    // The draw gives 0 to 99: 5 values lead to 0.4, 35 to 0.3 and the remaining 60 to 0.25.
    const double factor = r < 5 ? 0.4 : r < 40 ? 0.3 : 0.25;
    // Rounds up to whole crystals: factor 0.25 at 3 per copy and 5 copies is 3.75, so 4. The tiny
    // subtraction keeps a product that floating point left a hair above a whole number from
    // costing one more.
    offer.cost = static_cast<int>(std::ceil(factor * data().heroCopyCrystals * offer.count - 1e-9));
  }
}

// Replaces all slots in memory only; the callers save and announce the result. Slots are filled in
// order from shared pools, so earlier ones choose from more.
void DailyOffersController::GenerateOffers() {
  std::vector<Candidate> candidates = ItemCandidates();
  std::vector<const player::HeroData*> freeHeroes;
  if (const heroes::HeroesController* roster = heroes::HeroesController::Get()) {
    for (const player::HeroData* hero : roster->GetPlayersHeroesDataForPointsReward()) freeHeroes.push_back(hero);
  }
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  const bool canShowAds = ads && ads->canShowAds();
  offers_.assign(kSlotsCount, OfferInfo{});
  const std::vector<DailyDealSlot>& slots = data().slots;
  for (int i = 0; i < kSlotsCount; ++i) {
    OfferInfo& offer = offers_[static_cast<std::size_t>(i)];
    if (i >= static_cast<int>(slots.size())) {
      engine::Log::Error("DailyOffersController: the deals' data describes no slot " + std::to_string(i) + "; left empty");
      offer.isBuyed = true;
      continue;
    }
    const DailyDealSlot& slot = slots[static_cast<std::size_t>(i)];
    const float r = engine::Random::Range(0.0f, 1.0f);
    std::optional<OfferInfo> drawn;
    // The hero chance applies to every slot. Once the heroes are used up, the remaining slots turn
    // to items whatever the roll.
    if (r <= data().freeSlotHeroDropChance && !freeHeroes.empty()) {
      drawn = GenerateHeroReward(freeHeroes, slot.minCountCoef, slot.maxCountCoef);
    } else {
      drawn = DrawItem(candidates, slot.pool);
    }
    if (!drawn) {
      // Marking an empty slot as taken keeps it out of the active deals and out of FindSlot.
      offer.isBuyed = true;
      continue;
    }
    offer = *drawn;
    // A slot meant to be free becomes a gold deal when advertisements cannot be shown, because
    // isGold below covers whatever is neither free nor for crystals.
    const bool free = slot.currency == DailyDealSlot::free && canShowAds;
    offer.isFree = free;
    offer.isCrystals = slot.currency == DailyDealSlot::crystals;
    offer.isGold = !free && !offer.isCrystals;
  }
  // Prices come last, as SetPrice needs the reward, the count and the currency flags in place.
  for (OfferInfo& offer : offers_) SetPrice(offer);
}

}  // namespace offers
