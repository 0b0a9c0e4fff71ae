/*
 * Publishes the event that asks for random perks, but only when the affected object is the current
 * player's own hero. An effect landing on another hero, or arriving while there is no current
 * player, publishes nothing.
 */
#include "src/core/data/RandomPerksEffect.h"

#include "engine/GameObject.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/player/health/PlayerHealth.h"

namespace effects {

void RandomPerksEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                              const std::any&) const {
  const player::PlayerHealth* own = player::PlayerHealth::GetCurrentPlayerHealth();
  if (!own || &own->gameObject() != &affectedObject) return;
  core::GlobalEventManager::Get().GetEvent<perks::OnRandomPerksGenerateEffect>().Publish();
}

}  // namespace effects
