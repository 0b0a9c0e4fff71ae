/*
 * Restores a level's gem from its save record, answers questions about its cells and writes the
 * record back. The record holds the type's number, not the configuration, so loading takes the
 * first level gem of that type.
 */
#include "src/eventmodes/miner/GemData.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "src/eventmodes/miner/SavedValues.h"

namespace eventmodes::miner {

GemData::GemData(const engine::DataReader& record, const std::vector<GemlevelConfig>& gems) {
  cells = record.Required<std::vector<int>>("cells");
  const engine::DataReader id = record.Child("gemID");
  const auto gemID = id.As<std::int32_t>();
  for (const GemlevelConfig& gem : gems) {
    if (static_cast<std::int32_t>(gem.gemConfig.type) == gemID) {
      // Points into the caller's list, which must outlive this gem.
      config = &gem.gemConfig;
      break;
    }
  }
  if (!config) id.Fail("the level has no gem of type " + std::to_string(gemID));
  isCollected = record.Required<std::int64_t>("isCollected") == 1;
}

bool GemData::IsHorizontal() const {
  if (!config || config->width == config->height || cells.size() < 2) return false;
  // Relies on listing order: cells 5, 6 give true, cells 5, 9 false.
  return cells[1] == cells[0] + 1;
}

bool GemData::IsOpened(const std::vector<int>& openedCells) const {
  // With no cells this is true.
  return std::all_of(cells.begin(), cells.end(), [&](int cell) {
    return std::find(openedCells.begin(), openedCells.end(), cell) != openedCells.end();
  });
}

engine::Json GemData::GetJsonForSave() const {
  engine::Json json = engine::Json::object();
  json["gemID"] = static_cast<std::int32_t>(config ? config->type : GemType::size_1x2);
  json["cells"] = cells;
  json["isCollected"] = Flag(isCollected);
  return json;
}

}  // namespace eventmodes::miner
