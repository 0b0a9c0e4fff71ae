#include "src/offers/DailyOffersController.h"

#include "engine/Singleton.h"
#include "src/backend/account/AccountLevel.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControllerEvents.h"

namespace offers {

void DailyOffersController::Init() {
  engine::Singleton<DailyOffersController>::Remembered() = this;
  if (isInited_) return;
  isInited_ = true;
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesControllerReadyEvent>().Subscribe(
      this, &DailyOffersController::OnHeroesControllerReady);
}

void DailyOffersController::OnDestroy() {
  if (!isInited_) return;
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesControllerReadyEvent>().Unsubscribe(
      this, &DailyOffersController::OnHeroesControllerReady);
}

void DailyOffersController::OnHeroesControllerReady() { offersAccountLevel_ = backend::AccountLevel::GetCurLevel(); }

}  // namespace offers
