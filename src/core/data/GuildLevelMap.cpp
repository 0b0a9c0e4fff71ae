#include "src/core/data/GuildLevelMap.h"

#include <algorithm>

#include "engine/DataAssets.h"

namespace core {

const GuildLevelMap& GuildLevelMap::Get() { return engine::DataAssets::Load<GuildLevelMap>("atlas/GuildLevelMap.json"); }

void GuildLevelMap::AfterRead(const engine::DataReader& reader) const {
  if (maxLevel < 0) reader.Fail("maxLevel", "must not be negative");
  // The bar shows every level up to maxLevel, each with its own requirement.
  if (static_cast<int>(level.size()) < maxLevel + 1) reader.Fail("level", "needs maxLevel + 1 entries");
  if (std::any_of(level.begin(), level.end(), [](int points) { return points <= 0; })) {
    reader.Fail("level", "every requirement must be above 0");
  }
}

}  // namespace core
