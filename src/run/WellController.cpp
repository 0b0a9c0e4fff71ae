/*
 * Gives the local player one drink: instantiation refills the well and hooks its trigger, and a
 * use empties it, applies the effect to the current hero and publishes WellUseEvent. isUsed_
 * limits the drink, while hooked_ follows the subscription separately, so a well can be refilled
 * without listening twice. No network call is made here, which keeps the used state local to each
 * client.
 */
#include "src/run/WellController.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/run/GameManager.h"
#include "src/run/WellUseEvent.h"

namespace run {

void WellController::Setup(const Links& links, const effects::GameEffect* gameEffect) {
  useTrigger_ = links.useTrigger;
  interactObject_ = links.interactObject;
  water_ = links.water;
  gameEffect_ = gameEffect;
}

void WellController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isUsed_ = false;
  if (interactObject_) interactObject_->EnableInteractObject();
  SetEmpty(false);
  if (useTrigger_ && !hooked_) {
    useTrigger_->Subscribe(this, &WellController::OnWellUse);
    hooked_ = true;
  }
}

void WellController::OnWellUse() {
  if (isUsed_) return;
  // Set before the effect and the event run, so a further use raised from inside them is turned
  // away by the test above.
  isUsed_ = true;
  if (interactObject_) interactObject_->DisableInteractObject();
  SetEmpty(true);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("DrinkPotion", &transform());
  engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  // Without a hero or an effect the well is still spent and the event still published.
  if (hero && gameEffect_) gameEffect_->Apply(*hero, nullptr, nullptr, std::any());
  core::GlobalEventManager::Get().GetEvent<core::WellUseEvent>().Publish();
}

void WellController::SetEmpty(bool empty) {
  if (water_) water_->SetActive(!empty);
}

void WellController::OnDespawned() {
  if (!hooked_) return;
  hooked_ = false;
  if (useTrigger_) useTrigger_->Unsubscribe(this, &WellController::OnWellUse);
}

void WellController::OnDestroy() { OnDespawned(); }

}  // namespace run
