#include "src/perks/HeroStartPerksMap.h"

#include "engine/DataAssets.h"
#include "src/perks/HeroStartPerk.h"

namespace perks {

const HeroStartPerksMap& HeroStartPerksMap::Get() {
  return engine::DataAssets::Load<HeroStartPerksMap>("perks/HeroStartPerksMap.json");
}

HeroStartPerksMap HeroStartPerksMap::FromData(const engine::DataReader& reader) {
  HeroStartPerksMap map;
  const engine::DataReader list = reader.Child("perks");
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto perk = std::make_shared<const HeroStartPerk>(list.At(i).As<HeroStartPerk>());
    if (map.Find(perk->name)) list.At(i).Fail("name", "another perk has this name");
    map.perks.push_back(std::move(perk));
  }
  return map;
}

const HeroStartPerk* HeroStartPerksMap::Find(std::string_view name) const {
  for (const auto& perk : perks) {
    if (perk->name == name) return perk.get();
  }
  return nullptr;
}

}  // namespace perks
