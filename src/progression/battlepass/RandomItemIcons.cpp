/*
 * Picks one of ten configured image names by quality and item type and puts the resource folder in
 * front.
 */
#include "src/progression/battlepass/RandomItemIcons.h"

namespace progression {

std::string RandomItemIcons::Icon(core::ItemQuality quality, core::ItemType type) const {
  const bool epic = quality == core::ItemQuality::epic;
  // Other qualities leave here, so below this line a false epic means rare.
  if (!epic && quality != core::ItemQuality::rare) return {};
  const std::string* name = nullptr;
  // Each type needs a case that sets name or returns, since name is dereferenced after the switch.
  switch (type) {
    case core::ItemType::chest: name = epic ? &randonEpicChestImageName : &randonRareChestImageName; break;
    case core::ItemType::ring: name = epic ? &randonEpicRingImageName : &randonRareRingImageName; break;
    case core::ItemType::weapon: name = epic ? &randonEpicWeaponImageName : &randonRareWeaponImageName; break;
    case core::ItemType::necklace: name = epic ? &randonEpicNeckImageName : &randonRareNeckImageName; break;
    case core::ItemType::earring: name = epic ? &randomEpicEarringImageName : &randomRareEarringImageName; break;
    case core::ItemType::none: return {};
  }
  return "BattlePass/RandomItemsIcons/" + *name;
}

}  // namespace progression
