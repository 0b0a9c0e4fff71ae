#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/ItemProgressData.h"

namespace core {

// An item levelling table. The maximum-experience caches belong to this table, so two tables
// never answer each other's maxima.
class ItemProgressList {
 public:
  std::string name;
  int commonMaxLevel = 70;
  int rareMaxLevel = 70;
  int epicMaxLevel = 90;
  int goldMaxLevel = 90;
  int legendaryMaxLevel = 90;
  std::vector<ItemProgressData> data;

  int Count() const { return static_cast<int>(data.size()); }
  // The caller passes an index below Count().
  const ItemProgressData& Item(int index) const { return data.at(static_cast<std::size_t>(index)); }

  // Legendary for legendary and any value outside the enumeration.
  int GetMaxExp(ItemQuality quality) const;
  int GetCommonMaxExp() const;
  int GetRareMaxExp() const;
  int GetEpicMaxExp() const;
  int GetGoldMaxExp() const;
  int GetLegendaryMaxExp() const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &ItemProgressList::name),
        engine::Opt("commonMaxLevel", &ItemProgressList::commonMaxLevel),
        engine::Opt("rareMaxLevel", &ItemProgressList::rareMaxLevel),
        engine::Opt("epicMaxLevel", &ItemProgressList::epicMaxLevel),
        engine::Opt("goldMaxLevel", &ItemProgressList::goldMaxLevel),
        engine::Opt("legendaryMaxLevel", &ItemProgressList::legendaryMaxLevel),
        engine::Req("data", &ItemProgressList::data),
    };
  }

 private:
  // Sum of the quality's experience over the first rows rows (clamped to the table); 0 for none.
  int SumExperience(ItemQuality quality, int rows) const;
  int CachedMaxExp(int& cache, ItemQuality quality, int rows) const;

  // 0 means not yet computed; filled on first use, never refreshed.
  mutable int commonMaxExp_ = 0;
  mutable int rareMaxExp_ = 0;
  mutable int epicMaxExp_ = 0;
  mutable int goldMaxExp_ = 0;
  mutable int legendaryMaxExp_ = 0;
};

}  // namespace core
