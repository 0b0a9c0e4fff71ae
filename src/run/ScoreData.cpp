/*
 * Looks up scores by world and player level, clamping both indexes to the loaded tables. The load
 * checks reject empty tables, which the lookups depend on.
 */
#include "src/run/ScoreData.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "src/progression/WorldNumbers.h"
#include "src/run/GameModeController.h"

namespace core {

const ScoreData::ScoreLevelTable& ScoreData::TableOf(int world) const {
  const int last = static_cast<int>(levelsScores.size()) - 1;
  // With three tables, world 5 uses index 2 and a negative world uses index 0.
  return levelsScores[static_cast<std::size_t>(std::clamp(world, 0, last))];
}

float ScoreData::GetScore(int playerLevel) const {
  const int world = StoredCurrentWorld();
  const std::vector<float>& table = TableOf(world).scores;
  int bosses = 0;
  if (run::GameModeController::gameMode() == run::GameModeType::adventure) {
    bosses = engine::DeviceSettings::GetInt("Level" + std::to_string(world) + "Bosses", 0);
  }
  const int last = static_cast<int>(table.size()) - 1;
  // In a table of 10, level 3 reads index 2 and level 12 reads index 9. Four bosses also select
  // index 9, whatever the level. Outside adventure mode the count stays 0.
  const int index = playerLevel - 1 < static_cast<int>(table.size()) && bosses != 4 ? playerLevel - 1 : last;
  return table[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

float ScoreData::GetMaxScoreFromThisLevel() const { return TableOf(StoredUnlockedWorld()).scores.back(); }

const ScoreData& ScoreData::Get() { return engine::DataAssets::Load<ScoreData>("extras/ScoreData.json"); }

void ScoreData::ScoreLevelTable::AfterRead(const engine::DataReader& reader) const {
  // An empty table would leave no last element for back() and give the clamp an upper bound of -1.
  if (scores.empty()) reader.Fail("scores", "a world's table needs a score");
}

void ScoreData::AfterRead(const engine::DataReader& reader) const {
  if (levelsScores.empty()) reader.Fail("levelsScores", "needs one table per world");
}

}  // namespace core
