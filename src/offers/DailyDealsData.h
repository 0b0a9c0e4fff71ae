#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/ItemEnums.h"

namespace offers {

// Prices and weights of one item quality: owned records weigh by whether they are equipped; drawn
// catalogue items come up to catalogueDraws at catalogueWeight.
struct DailyDealsQuality {
  int crystals = 0;
  int gold = 0;
  int equippedWeight = 0;
  int storedWeight = 0;
  int catalogueDraws = 0;
  int catalogueWeight = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("crystals", &DailyDealsQuality::crystals),
                              engine::Req("gold", &DailyDealsQuality::gold),
                              engine::Req("equippedWeight", &DailyDealsQuality::equippedWeight),
                              engine::Req("storedWeight", &DailyDealsQuality::storedWeight),
                              engine::Req("catalogueDraws", &DailyDealsQuality::catalogueDraws),
                              engine::Req("catalogueWeight", &DailyDealsQuality::catalogueWeight)};
  }
};

// What one of the six slots sells: its currency (free turns to gold without advertisements), the
// share of a perk level's points its hero copies span, and the item pool it draws from.
struct DailyDealSlot {
  enum Currency { gold, crystals, free };
  enum Pool { all, commons, epicFirst };
  int currency = gold;
  float minCountCoef = 0;
  float maxCountCoef = 0;
  int pool = all;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("currency", &DailyDealSlot::currency),
                              engine::Req("minCountCoef", &DailyDealSlot::minCountCoef),
                              engine::Req("maxCountCoef", &DailyDealSlot::maxCountCoef),
                              engine::Req("pool", &DailyDealSlot::pool)};
  }
};

// The daily deals' pools and prices (data/rewards/DailyDeals.json).
struct DailyDealsData {
  static constexpr int kSlotsCount = 6;
  static constexpr int kMaxHeroCopies = 9999;

  DailyDealsQuality common;
  DailyDealsQuality rare;
  DailyDealsQuality epic;
  int heroCopyCrystals = 10;
  int heroCopyGold = 250;
  int minHeroCopiesCount = 3;
  float freeSlotHeroDropChance = 0.5f;
  std::vector<DailyDealSlot> slots;

  static const DailyDealsData& Get();
  // The quality's row; nullptr for qualities the deals do not sell.
  const DailyDealsQuality* Of(core::ItemQuality quality) const;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("common", &DailyDealsData::common), engine::Req("rare", &DailyDealsData::rare),
                              engine::Req("epic", &DailyDealsData::epic),
                              engine::Req("heroCopyCrystals", &DailyDealsData::heroCopyCrystals),
                              engine::Req("heroCopyGold", &DailyDealsData::heroCopyGold),
                              engine::Req("minHeroCopiesCount", &DailyDealsData::minHeroCopiesCount),
                              engine::Req("freeSlotHeroDropChance", &DailyDealsData::freeSlotHeroDropChance),
                              engine::Req("slots", &DailyDealsData::slots)};
  }
};

}  // namespace offers
