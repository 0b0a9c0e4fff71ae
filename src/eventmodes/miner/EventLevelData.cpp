/*
 * Holds the board of one level: where its gems lie, which cells are open and which gems are
 * collected. The board comes either from GenerateField or from a stored record, and GetSaveData
 * writes what the record constructor reads. A gem is known by its index in gemsData, so that order
 * must survive a save.
 */
#include "src/eventmodes/miner/EventLevelData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "src/eventmodes/miner/SavedValues.h"
#include "src/eventmodes/miner/generator/FieldGenerator.h"

namespace eventmodes::miner {
namespace {

// Cells are numbered from 0 to gridSize * gridSize - 1: on a grid of size 5, cell 24 passes and
// cell 25 fails.
void RequireOnBoard(const engine::DataReader& list, const std::vector<int>& cells, int gridSize) {
  for (const int cell : cells) {
    if (cell < 0 || cell >= gridSize * gridSize) list.Fail("cell " + std::to_string(cell) + " lies outside the board");
  }
}

}  // namespace

// isClaimed may be absent and then stays false; openedCells is required.
EventLevelData::EventLevelData(const engine::DataReader& record, const EventLevelConfig& config) : config(&config) {
  const int n = config.boardConfig.gridSize;
  if (record.Has("isClaimed")) isClaimed = record.Required<std::int64_t>("isClaimed") != 0;
  openedCells = record.Required<std::vector<int>>("openedCells");
  RequireOnBoard(record.Child("openedCells"), openedCells, n);
  const engine::DataReader gems = record.Child("gemsData");
  for (std::size_t i = 0; i < gems.size(); ++i) {
    gemsData.emplace_back(gems.At(i), config.gemsLevelConfig.gems);
    RequireOnBoard(gems.At(i).Child("cells"), gemsData.back().cells, n);
  }
}

// Gem numbers follow the sorted order after a random layout, but the configured order after the
// fixed one.
void EventLevelData::GenerateField(generator::RandomSource& random) {
  generator::FieldGenerator field(config->boardConfig.gridSize, random);
  const std::vector<const GemConfig*> order = config->gemsLevelConfig.GetSortedGemsConfigs();
  for (int attempt = 0; attempt < kGenerationTries; ++attempt) {
    // A failed try may have placed some gems already, so both the field and the list start over.
    field.Reset();
    gemsData.clear();
    bool placed = true;
    for (const GemConfig* gem : order) {
      std::optional<std::vector<int>> cells = field.AddGemRandom(gem->width, gem->height);
      if (!cells) {
        placed = false;
        break;
      }
      gemsData.emplace_back(*gem, std::move(*cells));
    }
    if (placed) return;
  }
  // Drops the gems of the last failed try before the fixed cells are used.
  gemsData.clear();
  for (const GemlevelConfig& gem : config->gemsLevelConfig.gems) gemsData.emplace_back(gem.gemConfig, gem.cellsPositon);
}

// The empty check matters because all_of is true for an empty list, which would make a level
// without a generated board claimable.
bool EventLevelData::CanClaim() const {
  if (gemsData.empty() || isClaimed) return false;
  return std::all_of(gemsData.begin(), gemsData.end(), [](const GemData& gem) { return gem.isCollected; });
}

bool EventLevelData::IsCellOpened(int cellNumber) const {
  return std::find(openedCells.begin(), openedCells.end(), cellNumber) != openedCells.end();
}

// The number is not checked against the board here. Callers must pass a cell on it, since a stored
// cell outside the board fails the next load.
void EventLevelData::AddOpenedCell(int cellNumber) {
  if (!IsCellOpened(cellNumber)) openedCells.push_back(cellNumber);
}

// A number outside the list is ignored, and collecting a gem twice changes nothing.
void EventLevelData::AddCollectedGem(int gemNumber) {
  if (gemNumber < 0 || gemNumber >= static_cast<int>(gemsData.size())) return;
  gemsData[static_cast<std::size_t>(gemNumber)].isCollected = true;
}

const GemConfig* EventLevelData::GetGemConfig(int gemNumber) const {
  if (gemNumber < 0 || gemNumber >= static_cast<int>(gemsData.size())) return nullptr;
  return gemsData[static_cast<std::size_t>(gemNumber)].config;
}

engine::Json EventLevelData::GetSaveData() const {
  engine::Json json = engine::Json::object();
  json["isClaimed"] = Flag(isClaimed);
  json["openedCells"] = openedCells;
  engine::Json gems = engine::Json::array();
  for (const GemData& gem : gemsData) gems.push_back(gem.GetJsonForSave());
  json["gemsData"] = std::move(gems);
  return json;
}

}  // namespace eventmodes::miner
