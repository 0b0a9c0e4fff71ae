#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/ItemEnums.h"

namespace core {

// Sell prices of items by quality.
struct ItemSellData {
  float sellCoef = 0.75f;
  int commonPrice = 15;
  int rarePrice = 150;
  int epicPrice = 1500;
  int goldPrice = 15000;
  int legendaryPrice = 150000;

  // The ceiling of sellCoef × the quality's price; legendary for any value outside the enumeration.
  int GetPrice(ItemQuality quality) const;

  static const ItemSellData& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("sellCoef", &ItemSellData::sellCoef),
        engine::Opt("commonPrice", &ItemSellData::commonPrice),
        engine::Opt("rarePrice", &ItemSellData::rarePrice),
        engine::Opt("epicPrice", &ItemSellData::epicPrice),
        engine::Opt("goldPrice", &ItemSellData::goldPrice),
        engine::Opt("legendaryPrice", &ItemSellData::legendaryPrice),
    };
  }
};

}  // namespace core
