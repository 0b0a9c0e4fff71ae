#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/ItemEnums.h"

namespace core {

// One level step of the item levelling table: what it takes to go from level i to i + 1.
struct ItemProgressData {
  int itemsCount = 0;
  int commonExperience = 0;
  int rareExperience = 0;
  int epicExperience = 0;
  int goldExperience = 0;
  int legendaryExperience = 0;
  int price = 0;
  int priceRare = 0;
  int priceEpic = 0;

  // Qualities outside the enumeration read as legendary.
  int GetExperience(ItemQuality quality) const;
  // Upgrade price; a quality outside the enumeration logs "Unexcepted ItemQuality" and gives 0.
  int GetRealPrice(ItemQuality quality) const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("itemsCount", &ItemProgressData::itemsCount),
        engine::Req("commonExperience", &ItemProgressData::commonExperience),
        engine::Req("rareExperience", &ItemProgressData::rareExperience),
        engine::Req("epicExperience", &ItemProgressData::epicExperience),
        engine::Req("goldExperience", &ItemProgressData::goldExperience),
        engine::Req("legendaryExperience", &ItemProgressData::legendaryExperience),
        engine::Req("price", &ItemProgressData::price),
        engine::Req("priceRare", &ItemProgressData::priceRare),
        engine::Req("priceEpic", &ItemProgressData::priceEpic),
    };
  }
};

}  // namespace core
