#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/FieldTable.h"
#include "src/items/buy/OfferItemsPack.h"

namespace core {
class Item;
}
namespace engine {
class DataReader;
}

namespace ui {

// How the ifrit makes its offers (data/items/IfritOffers.json). Per-quality lists run common,
// rare, epic; other qualities have no weight and no price, so they are never offered.
struct IfritOfferRules {
  std::vector<int> countLadder;
  int minCommonCount = 20;
  int minRareCount = 10;
  std::vector<int> ownedWeightsEquipped;
  std::vector<int> ownedWeightsUnequipped;
  std::vector<int> drawCounts;
  std::vector<int> drawWeights;
  std::vector<int> priceFactors;
  // A draw g from 0 to 99 takes the first rate whose bound it does not pass.
  std::vector<int> discountUpTo;
  std::vector<float> discountRates;
  float adsChance = 0.3f;
  int goldAds = 2000;

  static const IfritOfferRules& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("countLadder", &IfritOfferRules::countLadder),
        engine::Req("minCommonCount", &IfritOfferRules::minCommonCount),
        engine::Req("minRareCount", &IfritOfferRules::minRareCount),
        engine::Req("ownedWeightsEquipped", &IfritOfferRules::ownedWeightsEquipped),
        engine::Req("ownedWeightsUnequipped", &IfritOfferRules::ownedWeightsUnequipped),
        engine::Req("drawCounts", &IfritOfferRules::drawCounts),
        engine::Req("drawWeights", &IfritOfferRules::drawWeights),
        engine::Req("priceFactors", &IfritOfferRules::priceFactors),
        engine::Req("discountUpTo", &IfritOfferRules::discountUpTo),
        engine::Req("discountRates", &IfritOfferRules::discountRates),
        engine::Req("adsChance", &IfritOfferRules::adsChance),
        engine::Req("goldAds", &IfritOfferRules::goldAds),
    };
  }
  // Fails the file on lists the draw cannot use.
  void AfterRead(const engine::DataReader& reader) const;

  // Copies a pack of the item holds: the first upgrade step still to reach, rounded up the ladder,
  // with the floors of commons and rares; none when every step is reached.
  std::optional<int> PackCount(const core::Item& item, int ownedCopies) const;
  // The price in crystals of count copies of that quality for the discount draw g (0 to 99).
  int PackCost(const core::Item& item, int count, int g) const;
};

// What the player has: each owned item with its equipped slot (-1 when not equipped), the unlocked
// catalogue and the world reached.
struct IfritOfferInputs {
  std::vector<std::pair<const core::Item*, int>> owned;
  std::vector<const core::Item*> unlocked;
  int worldNumber = 1;
  bool canShowAds = true;
};

// Up to two offers drawn on engine::Random; the second may be the advertisement's gold.
std::vector<items::OfferItemsPack> DrawIfritOffers(const IfritOfferRules& rules, const IfritOfferInputs& inputs);

}  // namespace ui
