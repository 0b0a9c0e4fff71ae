#include "src/core/data/GuildLevelMap.h"

#include "engine/DataAssets.h"

namespace core {

const GuildLevelMap& GuildLevelMap::Get() { return engine::DataAssets::Load<GuildLevelMap>("atlas/GuildLevelMap.json"); }

GuildLevelMap GuildLevelMap::FromData(const engine::DataReader& reader) {
  GuildLevelMap map;
  map.maxLevel = reader.Optional("maxLevel", map.maxLevel);
  map.level = reader.List<int>("level");
  if (static_cast<int>(map.level.size()) < map.maxLevel) reader.Fail("level", "needs at least maxLevel entries");
  return map;
}

}  // namespace core
