#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/ItemEnums.h"

namespace modes {

// What an item of one quality is worth for the trials' best-item pick.
struct ItemLevelsScore {
  core::ItemQuality itemQuality = core::ItemQuality::common;
  int baseScore = 0;
  int scoreForLevel = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("itemQuality", &ItemLevelsScore::itemQuality, core::ReadItemQuality),
        engine::Req("baseScore", &ItemLevelsScore::baseScore),
        engine::Req("scoreForLevel", &ItemLevelsScore::scoreForLevel),
    };
  }
};

// The item scores of the trials' estimate (data/modes/TrialsModeItemsScoreTable.json).
struct TrialsModeItemsScoreTable {
  std::vector<ItemLevelsScore> itemsPointsTable;

  // The first row of that quality: base + level x per level; 0 when no row has the quality.
  int GetItemScore(core::ItemQuality quality, int level) const;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("itemsPointsTable", &TrialsModeItemsScoreTable::itemsPointsTable)};
  }

  // The shipped table; an empty one, logged, when it cannot be read (every item then scores 0).
  static const TrialsModeItemsScoreTable& Get();
};

}  // namespace modes
