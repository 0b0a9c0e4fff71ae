#include "src/events/GameEventChestIntroPopup.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/offers/OfferChainEvents.h"

namespace events {

void GameEventChestIntroPopup::Awake() {
  subs_.Add<offers::OnFirstPurchaseBonusCheckedEvent>(this, &GameEventChestIntroPopup::OnFirstPurchaseBonusChecked);
}

void GameEventChestIntroPopup::OnFirstPurchaseBonusChecked() {
  core::GlobalEventManager::Get().GetEvent<OnGameEventChestMainMenuReadyEvent>().Publish();
}

}  // namespace events
