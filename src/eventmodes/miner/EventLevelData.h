#pragma once
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "src/eventmodes/miner/EventConfig.h"
#include "src/eventmodes/miner/GemData.h"
#include "src/eventmodes/miner/generator/RandomSource.h"

namespace eventmodes::miner {

// One level of the week.
struct EventLevelData {
  static constexpr int kGenerationTries = 50;

  bool isClaimed = false;
  std::vector<int> openedCells;  // each at most once, in opening order
  std::vector<GemData> gemsData;  // index = gem number
  const EventLevelConfig* config = nullptr;  // not owned

  EventLevelData(const EventLevelConfig& config, bool isClaimed) : isClaimed(isClaimed), config(&config) {}
  // A level record; a cell off the board or a gem the level has no configuration for fails the read.
  EventLevelData(const engine::DataReader& record, const EventLevelConfig& config);

  // Lays the gems out at random, largest first; after kGenerationTries failed tries, the fixed layout.
  void GenerateField(generator::RandomSource& random);
  bool CanClaim() const;
  bool IsCellOpened(int cellNumber) const;
  void AddOpenedCell(int cellNumber);
  void AddCollectedGem(int gemNumber);
  // nullptr for a gem number past the list.
  const GemConfig* GetGemConfig(int gemNumber) const;
  engine::Json GetSaveData() const;
};

}  // namespace eventmodes::miner
