#include "src/perks/HeroStartPerk.h"

#include "engine/DataAssets.h"

namespace perks {

void HeroStartPerk::Impact(engine::GameObject&) const {}

std::string HeroStartPerk::GetValueForDescription(int) const { return {}; }

void HeroStartPerk::AfterRead(const engine::DataReader& reader) const {
  if (name.empty()) reader.Fail("name", "a perk has an asset name");
}

}  // namespace perks
