#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"

namespace perks {

// A perk's object in one skin of its hero.
struct HeroSkinPrefab {
  std::string skinName;
  std::string prefab;  // template name

  // The first record of that skin, else the first record's template; empty for an empty list.
  static const std::string& Find(const std::vector<HeroSkinPrefab>& list, std::string_view skinName);

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("skinName", &HeroSkinPrefab::skinName),
        engine::Req("prefab", &HeroSkinPrefab::prefab),
    };
  }
};

}  // namespace perks
