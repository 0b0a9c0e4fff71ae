/*
 * Scores an item by quality and level from a data table, falling back to an empty table when the
 * data cannot be loaded.
 */
#include "src/modes/trials/TrialsModeItemsScoreTable.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace modes {

int TrialsModeItemsScoreTable::GetItemScore(core::ItemQuality quality, int level) const {
  for (const ItemLevelsScore& row : itemsPointsTable) {
    if (row.itemQuality == quality) return row.baseScore + level * row.scoreForLevel;
  }
  return 0;
}

const TrialsModeItemsScoreTable& TrialsModeItemsScoreTable::Get() {
  // Static, so the reference returned after a failed load stays valid; a later call tries the load
  // again.
  static const TrialsModeItemsScoreTable kEmpty;
  try {
    return engine::DataAssets::Load<TrialsModeItemsScoreTable>("modes/TrialsModeItemsScoreTable.json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Trials item scores not read, every item scores 0: ") + error.what());
    return kEmpty;
  }
}

}  // namespace modes
