#include "src/core/data/MinibossList.h"

#include "engine/DataAssets.h"

namespace core {

const MinibossList& MinibossList::Get() { return engine::DataAssets::Load<MinibossList>("mobs/MinibossList.json"); }

MinibossList MinibossList::FromData(const engine::DataReader& reader) {
  MinibossList l;
  l.cd = reader.Optional("cd", l.cd);
  l.spawnChance = reader.Optional("spawnChance", l.spawnChance);
  l.mobs = reader.List<std::string>("mobs");
  return l;
}

}  // namespace core
