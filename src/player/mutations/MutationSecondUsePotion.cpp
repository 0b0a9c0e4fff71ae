/*
 * Listens for drunk potions and hands each one that qualifies to the delayed repeat in
 * SecondUseMutation. Init stores the delay, then finds the buffs component, then subscribes, so
 * the handler finds both set.
 */
#include "src/player/mutations/MutationSecondUsePotion.h"

#include <memory>

#include "src/core/data/InventoryItem.h"
#include "src/core/data/SecondUsePotionMutationDescription.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/items/InventoryController.h"
#include "src/items/InventoryEvents.h"

namespace player {

void MutationSecondUsePotion::Init(const MutationDescription& description) {
  const auto* own = OwnDescription<SecondUsePotionMutationDescription>(description, "MutationSecondUsePotion");
  if (!own) return;
  SetUp(own->secondUseTimeDelay);
  buffs_ = GetComponent<effects::CurrentBuffs>();
  subs_.Add<core::PotionApplyEvent>(this, &MutationSecondUsePotion::OnPotionApply);
}

// The room for another buff is judged at the moment of drinking, not again when the delay ends. A
// count equal to kMaxPotionsCount already blocks the repeat.
void MutationSecondUsePotion::OnPotionApply(core::InventoryItemUseEventArgs* const& args) {
  const effects::CurrentBuffs* buffs = buffs_.get();
  if (!args->gameEffect || !buffs || buffs->GetPotionsBuffsCount() >= items::InventoryController::kMaxPotionsCount) return;
  StartSecondUse(*args->gameEffect,
                 args->inventoryItem ? std::make_shared<core::InventoryItem>(*args->inventoryItem) : nullptr);
}

}  // namespace player
