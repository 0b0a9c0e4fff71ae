/*
 * Shows a hint panel for the target when showHint is set; without a HUDManager the call does
 * nothing.
 */
#include "src/core/data/GameEffect.h"

#include "engine/Singleton.h"
#include "src/hud/HUDManager.h"

namespace effects {

void GameEffect::ShowHint(engine::GameObject* target, const std::string& term) const {
  if (!showHint) return;
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowHintPanel(target, term, isLocalHint);
}

}  // namespace effects
