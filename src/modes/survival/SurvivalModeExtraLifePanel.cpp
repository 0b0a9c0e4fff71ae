/*
 * Ties the shared continue offer to survival: it opens when the level health runs out, and playing
 * on publishes an event that SurvivalModeLevelController answers by setting the health anew.
 */
#include "src/modes/survival/SurvivalModeExtraLifePanel.h"

#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/survival/SurvivalModeEvents.h"

namespace modes {

void SurvivalModeExtraLifePanel::Awake() {
  // The base panel sets itself up before the event that opens it is subscribed.
  ContinueOfferPanel::Awake();
  subs_.Add<OnSurvivalModeLevelHealthOverEvent>(this, &SurvivalModeExtraLifePanel::OnLimitReached);
}

void SurvivalModeExtraLifePanel::OnPlayOn() {
  core::GlobalEventManager::Get().GetEvent<OnAddLifeOnSurvivalModeEvent>().Publish();
}

void SurvivalModeExtraLifePanel::SendAdsWatched() const {
  backend::GameAnalytics::SendEvent("ExtraLifesADSWatching", "extra_lifes_ads_watching", true);
}

}  // namespace modes
