#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/ItemEnums.h"

namespace progression {

// Icon names of the pass's random item rewards, by quality and item type; loaded from
// "BattlePass/RandomItemsIcons/" + name.
struct RandomItemIcons {
  std::string randonEpicWeaponImageName;
  std::string randonEpicChestImageName;
  std::string randonEpicNeckImageName;
  std::string randonEpicRingImageName;
  std::string randomEpicEarringImageName;
  std::string randonRareWeaponImageName;
  std::string randonRareChestImageName;
  std::string randonRareNeckImageName;
  std::string randonRareRingImageName;
  std::string randomRareEarringImageName;

  // The resource path; empty for qualities other than rare and epic and for the type none.
  std::string Icon(core::ItemQuality quality, core::ItemType type) const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("randonEpicWeaponImageName", &RandomItemIcons::randonEpicWeaponImageName),
        engine::Req("randonEpicChestImageName", &RandomItemIcons::randonEpicChestImageName),
        engine::Req("randonEpicNeckImageName", &RandomItemIcons::randonEpicNeckImageName),
        engine::Req("randonEpicRingImageName", &RandomItemIcons::randonEpicRingImageName),
        engine::Req("randomEpicEarringImageName", &RandomItemIcons::randomEpicEarringImageName),
        engine::Req("randonRareWeaponImageName", &RandomItemIcons::randonRareWeaponImageName),
        engine::Req("randonRareChestImageName", &RandomItemIcons::randonRareChestImageName),
        engine::Req("randonRareNeckImageName", &RandomItemIcons::randonRareNeckImageName),
        engine::Req("randonRareRingImageName", &RandomItemIcons::randonRareRingImageName),
        engine::Req("randomRareEarringImageName", &RandomItemIcons::randomRareEarringImageName),
    };
  }
};

}  // namespace progression
