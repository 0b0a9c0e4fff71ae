/*
 * Opens the talent tome named by the asset, shows the effect on the target and reports the
 * openItem achievement.
 */
#include "src/core/data/OpenTomeEffect.h"

#include "src/backend/services/UpdateSteamAchievementsEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantController.h"

namespace effects {

void OpenTomeEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                           const std::any&) const {
  heroes::TalantController::OpenTome(tomeOpenTalant);
  SpawnFx(affectedObject);
  backend::UpdateSteamAchievementsEventArgs opened(backend::Achievement::openItem);
  // The arguments live only until this method returns, so a subscriber must copy what it needs.
  core::GlobalEventManager::Get().GetEvent<backend::UpdateSteamAchievementsEvent>().Publish(&opened);
}

}  // namespace effects
