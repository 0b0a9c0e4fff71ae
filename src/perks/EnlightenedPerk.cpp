/*
 * Registers the perk with its coefficient, then arms the controller that answers other heroes'
 * pick-ups.
 */
#include "src/perks/EnlightenedPerk.h"

#include "engine/GameObject.h"
#include "src/perks/EnlightenedController.h"
#include "src/player/stats/PlayerPerks.h"

namespace perks {

void EnlightenedPerk::Impact(engine::GameObject& hero) const {
  if (auto* perks = hero.GetComponent<player::PlayerPerks>()) perks->AddPerk(perk, healCoef, true);
  auto* controller = hero.GetComponent<EnlightenedController>();
  // An existing controller is reused: a second one would subscribe as well and heal twice per
  // pick-up.
  if (!controller) controller = &hero.AddComponent<EnlightenedController>();
  controller->SetEffect(healRuneBuffEffect);
}

}  // namespace perks
