/*
 * Passes the configured perk type and value to the hero's PlayerPerks, if it has one.
 */
#include "src/perks/AddHeroPerk.h"

#include "engine/GameObject.h"
#include "src/player/stats/PlayerPerks.h"

namespace perks {

void AddHeroPerk::Impact(engine::GameObject& hero) const {
  if (auto* perks = hero.GetComponent<player::PlayerPerks>()) perks->AddPerk(perk, perkValue, true);
}

}  // namespace perks
