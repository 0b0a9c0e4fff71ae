#pragma once
#include <utility>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "src/eventmodes/miner/GemConfig.h"

namespace eventmodes::miner {

// One hidden gem of a level; its index in the level's list is its gem number.
struct GemData {
  std::vector<int> cells;  // in the generator's listing order
  const GemConfig* config = nullptr;  // not owned
  bool isCollected = false;

  GemData(const GemConfig& config, std::vector<int> cells) : cells(std::move(cells)), config(&config) {}
  // A gem record against the level's configured gems; one whose "gemID" matches none fails the read.
  GemData(const engine::DataReader& record, const std::vector<GemlevelConfig>& gems);

  // Lies along the second grid index (consecutive cell numbers); a square gem never does.
  bool IsHorizontal() const;
  bool IsOpened(const std::vector<int>& openedCells) const;
  engine::Json GetJsonForSave() const;
};

}  // namespace eventmodes::miner
