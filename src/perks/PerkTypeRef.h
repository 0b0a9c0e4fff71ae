#pragma once
#include "src/core/data/EnumNames.h"
#include "src/player/stats/PerkType.h"

namespace perks {

// A perk type authored by member name.
inline player::PerkType ReadPerkType(const engine::DataReader& value) {
  return core::ReadEnumByName<player::PerkType>(value, player::kPerkTypeNames);
}

}  // namespace perks
