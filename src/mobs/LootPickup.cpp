/*
 * Counts the pickups of one kind by scanning the scene's LootPickup components afresh on every
 * call.
 */
#include "src/mobs/LootPickup.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace mobs {

int LootPickup::CountActive(std::string_view kind) {
  int n = 0;
  for (const LootPickup* pickup : engine::FindObjectsOfType<LootPickup>()) {
    if (pickup->kind_ == kind) ++n;
  }
  return n;
}

}  // namespace mobs
