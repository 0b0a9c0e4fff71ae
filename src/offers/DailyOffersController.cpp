#include "src/offers/DailyOffersController.h"

#include "engine/Singleton.h"
#include "src/backend/account/AccountLevel.h"
#include "src/heroes/HeroesControllerEvents.h"

namespace offers {

void DailyOffersController::Init() {
  engine::Singleton<DailyOffersController>::Remembered() = this;
  if (isInited_) return;
  isInited_ = true;
  subs_.Add<heroes::OnHeroesControllerReadyEvent>(this, &DailyOffersController::OnHeroesControllerReady);
}

void DailyOffersController::OnHeroesControllerReady() { offersAccountLevel_ = backend::AccountLevel::GetCurLevel(); }

}  // namespace offers
