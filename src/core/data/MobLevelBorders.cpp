#include "src/core/data/MobLevelBorders.h"

#include "engine/DataAssets.h"
#include "src/core/data/DataColor.h"

namespace core {

const MobLevelBorders& MobLevelBorders::Get() {
  return engine::DataAssets::Load<MobLevelBorders>("mobs/MobLevelBorders.json");
}

MobLevelBorders MobLevelBorders::FromData(const engine::DataReader& reader) {
  MobLevelBorders b;
  b.lowLevelDifference = reader.Optional("lowLevelDifference", b.lowLevelDifference);
  b.lowLevelSprite = reader.Required<std::string>("lowLevelSprite");
  b.lowLevelSprites = reader.Optional("lowLevelSprites", std::vector<std::string>{});
  b.lowLevelColor = ReadColor32(reader.Child("lowLevelColor"));
  b.highLevelDifference = reader.Optional("highLevelDifference", b.highLevelDifference);
  b.highLevelSprite = reader.Required<std::string>("highLevelSprite");
  b.highLevelSprites = reader.Optional("highLevelSprites", std::vector<std::string>{});
  b.highLevelColor = ReadColor32(reader.Child("highLevelColor"));
  b.regularLevelSprite = reader.Required<std::string>("regularLevelSprite");
  b.regularLevelSprites = reader.Optional("regularLevelSprites", std::vector<std::string>{});
  b.regularLevelColor = ReadColor32(reader.Child("regularLevelColor"));
  return b;
}

}  // namespace core
