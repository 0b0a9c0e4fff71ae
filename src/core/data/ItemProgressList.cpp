/*
 * Works out the experience at which each quality reaches its maximum. GetMaxExp picks the
 * quality's method, which sums the leading rows of the table and keeps the result in that
 * quality's cache. Rows or maximum levels changed after that do not alter a cached maximum.
 */
#include "src/core/data/ItemProgressList.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace core {

int ItemProgressList::GetMaxExp(ItemQuality quality) const {
  switch (quality) {
    case ItemQuality::common: return GetCommonMaxExp();
    case ItemQuality::rare: return GetRareMaxExp();
    case ItemQuality::epic: return GetEpicMaxExp();
    case ItemQuality::gold: return GetGoldMaxExp();
    default: return GetLegendaryMaxExp();
  }
}

int ItemProgressList::GetCommonMaxExp() const {
  // Logs only while the cache is empty, so it has to come before CachedMaxExp fills it.
  if (commonMaxExp_ == 0) engine::Log::Info("level: " + std::to_string(std::max(commonMaxLevel - 1, 0)));
  return CachedMaxExp(commonMaxExp_, ItemQuality::common, commonMaxLevel - 1);
}
int ItemProgressList::GetRareMaxExp() const { return CachedMaxExp(rareMaxExp_, ItemQuality::rare, rareMaxLevel - 1); }
int ItemProgressList::GetEpicMaxExp() const { return CachedMaxExp(epicMaxExp_, ItemQuality::epic, epicMaxLevel); }
int ItemProgressList::GetGoldMaxExp() const { return CachedMaxExp(goldMaxExp_, ItemQuality::gold, goldMaxLevel); }
int ItemProgressList::GetLegendaryMaxExp() const {
  return CachedMaxExp(legendaryMaxExp_, ItemQuality::legendary, legendaryMaxLevel - 1);
}

int ItemProgressList::CachedMaxExp(int& cache, ItemQuality quality, int rows) const {
  // A sum of 0 looks like an empty cache and is computed again on the next call.
  if (cache == 0) cache = SumExperience(quality, rows);
  return cache;
}

int ItemProgressList::SumExperience(ItemQuality quality, int rows) const {
  // A table of 60 rows asked for 69 sums its 60; a negative count skips the loop and gives 0.
  const int n = std::min(rows, Count());
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += data[static_cast<std::size_t>(i)].GetExperience(quality);
  return sum;
}

}  // namespace core
