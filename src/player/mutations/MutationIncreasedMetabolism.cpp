/*
 * Folds the mutation's healing bonus into the heal_amplify perk within Init, and does nothing when
 * the description or the PlayerPerks component is absent.
 */
#include "src/player/mutations/MutationIncreasedMetabolism.h"

#include "src/core/data/MutationIncreasedMetabolismDescription.h"
#include "src/player/stats/PlayerPerks.h"

namespace player {

void MutationIncreasedMetabolism::Init(const MutationDescription& description) {
  const auto* own = OwnDescription<MutationIncreasedMetabolismDescription>(description, "MutationIncreasedMetabolism");
  PlayerPerks* perks = GetComponent<PlayerPerks>();
  if (!own || !perks) return;
  float value = own->increaseHealingPercent;
  // The old value has to be read before RemovePerk drops it. With 0.1 held and 0.2 described, the
  // perk is added back once at 0.3.
  if (perks->HavePerk(PerkType::heal_amplify)) {
    value += perks->GetPerkValue(PerkType::heal_amplify);
    perks->RemovePerk(PerkType::heal_amplify);
  }
  perks->AddPerk(PerkType::heal_amplify, value, false);
}

}  // namespace player
