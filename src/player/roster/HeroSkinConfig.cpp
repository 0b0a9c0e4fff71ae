/*
 * Checks a skin entry while its data file is read: the quality number as its field is converted,
 * and the model name against HeroModels in AfterRead.
 */
#include "src/player/roster/HeroSkinConfig.h"

#include "engine/DataAssets.h"
#include "src/core/data/HeroModels.h"

namespace player {

HeroSkinQuality HeroSkinConfig::ReadQuality(const engine::DataReader& reader) {
  const int quality = reader.As<int>();
  // The cast below would accept any integer, so the range is tested first.
  if (quality < 0 || quality > 2) reader.Fail("expected 0 (rare), 1 (epic) or 2 (legendary)");
  return static_cast<HeroSkinQuality>(quality);
}

void HeroSkinConfig::AfterRead(const engine::DataReader& reader) const {
  if (!core::HeroModels::Get().IsModelExists(skin)) reader.Fail("skin", "no hero model has this name");
}

}  // namespace player
