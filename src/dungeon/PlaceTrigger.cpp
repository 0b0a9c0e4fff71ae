/*
 * Turns each player-layer entry into a Run call, repeat entries included.
 */
#include "src/dungeon/PlaceTrigger.h"

#include "engine/physics/Collider.h"

namespace dungeon {

void PlaceTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() == kPlayerLayer) Run(0);
}

}  // namespace dungeon
