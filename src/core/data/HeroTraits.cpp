/*
 * Loads the hero traits and holds the witch's own check, which fails the file when her buff is
 * empty.
 */
#include "src/core/data/HeroTraits.h"

#include "engine/DataAssets.h"

namespace core {

const HeroTraits& HeroTraits::Get() { return engine::DataAssets::Load<HeroTraits>("heroes/HeroTraits.json"); }

void WitchTrait::AfterRead(const engine::DataReader& reader) const {
  if (buff.empty()) reader.Fail("buff", "the witch's shadows need their buff");
}

}  // namespace core
