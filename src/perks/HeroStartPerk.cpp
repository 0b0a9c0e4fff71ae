#include "src/perks/HeroStartPerk.h"

#include "engine/DataAssets.h"

namespace perks {

void HeroStartPerk::Impact(engine::GameObject&) const {}

std::string HeroStartPerk::GetValueForDescription(int) const { return {}; }

HeroStartPerk HeroStartPerk::FromData(const engine::DataReader& reader) {
  HeroStartPerk perk;
  perk.name = reader.Required<std::string>("name");
  if (perk.name.empty()) reader.Fail("name", "a perk has an asset name");
  perk.perkNameLocalizationKey = reader.Required<std::string>("perkNameLocalizationKey");
  perk.perkDescriptionLocalizationKey = reader.Optional<std::string>("perkDescriptionLocalizationKey", "");
  return perk;
}

}  // namespace perks
