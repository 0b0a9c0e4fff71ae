/*
 * Resolves the listed file names to loaded level maps up front, so that a world number is simply
 * an index into the vector.
 */
#include "src/core/data/LevelMapBase.h"

#include <string>

#include "engine/DataAssets.h"
#include "src/core/data/LevelMap.h"

namespace core {

const LevelMapBase& LevelMapBase::Get() { return engine::DataAssets::Load<LevelMapBase>("levels/LevelMapBase.json"); }

LevelMapBase LevelMapBase::FromData(const engine::DataReader& reader) {
  LevelMapBase base;
  for (const std::string& name : reader.Required<std::vector<std::string>>("levelMaps")) {
    // Stores only the address of the loaded map, which must therefore outlive this object.
    base.levelMaps_.push_back(&engine::DataAssets::Load<LevelMap>("levels/" + name + ".json"));
  }
  return base;
}

const LevelMap* LevelMapBase::Find(int worldNumber) const {
  if (worldNumber < 0 || worldNumber >= static_cast<int>(levelMaps_.size())) return nullptr;
  return levelMaps_[static_cast<std::size_t>(worldNumber)];
}

}  // namespace core
