/*
 * Opens the talent scheme named by the asset, shows the effect on the target and reports the
 * openItem achievement.
 */
#include "src/core/data/OpenSchemeEffect.h"

#include "src/backend/services/UpdateSteamAchievementsEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantController.h"

namespace effects {

void OpenSchemeEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                           const std::any&) const {
  heroes::TalantController::OpenScheme(schemeOpenTalant);
  SpawnFx(affectedObject);
  backend::UpdateSteamAchievementsEventArgs opened(backend::Achievement::openItem);
  // The event carries a pointer to a local, so no subscriber may keep it.
  core::GlobalEventManager::Get().GetEvent<backend::UpdateSteamAchievementsEvent>().Publish(&opened);
}

}  // namespace effects
