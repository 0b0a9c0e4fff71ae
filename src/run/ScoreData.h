#pragma once
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// The end-of-run panel's score tables, one per world, one score per player level from level 1
// (data/extras/ScoreData.json).
struct ScoreData {
  struct ScoreLevelTable {
    std::vector<float> scores;  // never empty once loaded

    static constexpr auto Fields() { return engine::FieldTable{engine::Req("scores", &ScoreLevelTable::scores)}; }
    // Fails the file on values the game cannot use.
    void AfterRead(const engine::DataReader& reader) const;
  };
  std::vector<ScoreLevelTable> levelsScores;  // by world

  // playerLevel from 1; once all four bosses of the current world are beaten in adventure mode,
  // and above the table's end, the table's last score.
  float GetScore(int playerLevel) const;
  // The last score of the unlocked world's table.
  float GetMaxScoreFromThisLevel() const;

  static const ScoreData& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("levelsScores", &ScoreData::levelsScores),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;

 private:
  // The world's table, the last one for a world past the list.
  const ScoreLevelTable& TableOf(int world) const;
};

}  // namespace core
