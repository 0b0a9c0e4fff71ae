#include "src/core/data/GuildLevelMap.h"

#include "engine/DataAssets.h"

namespace core {

const GuildLevelMap& GuildLevelMap::Get() { return engine::DataAssets::Load<GuildLevelMap>("atlas/GuildLevelMap.json"); }

void GuildLevelMap::AfterRead(const engine::DataReader& reader) const {
  if (static_cast<int>(level.size()) < maxLevel) reader.Fail("level", "needs at least maxLevel entries");
}

}  // namespace core
