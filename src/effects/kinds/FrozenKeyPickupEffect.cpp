/*
 * Gives the target the open_frozen_chest perk together with a copy of the key item, then announces
 * the perk to the other players.
 */
#include "src/core/data/FrozenKeyPickupEffect.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/core/data/InventoryItem.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void FrozenKeyPickupEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                  const std::any&) const {
  auto* perks = affectedObject.GetComponent<player::PlayerPerks>();
  if (!perks) {
    engine::Log::Error("FrozenKeyPickupEffect " + name + ": the target holds no perks");
    return;
  }
  std::shared_ptr<core::InventoryItem> key = AddCopy();
  // Without a copy of the item no perk is granted, here or to the others.
  if (!key) return;
  perks->AddPerk(player::PerkType::open_frozen_chest, 0, true, key);
  // The others get the perk without the item itself.
  perks->AddPerkToOthers(player::PerkType::open_frozen_chest, 0, true);
}

}  // namespace effects
