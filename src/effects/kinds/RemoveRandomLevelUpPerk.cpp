/*
 * Has the hero stats window drop a random perk perkCount times, then shows the hint; without a
 * window neither happens.
 */
#include "src/core/data/RemoveRandomLevelUpPerk.h"

#include "src/hud/HeroStatsWindowController.h"

namespace effects {

void RemoveRandomLevelUpPerk::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                                    const std::any&) const {
  hud::HeroStatsWindowController* window = hud::HeroStatsWindowController::Get();
  if (!window) return;
  for (int i = 0; i < perkCount; ++i) window->RemoveRandomPerk();
  ShowHint(&affectedObject, hintDescription);
}

}  // namespace effects
