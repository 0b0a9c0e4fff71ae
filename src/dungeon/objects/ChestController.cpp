#include "src/dungeon/objects/ChestController.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/hud/HUDManager.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/shop/GoldController.h"

namespace dungeon {

void ChestController::Setup(const Links& links, ChestType type, std::int32_t minGold, std::int32_t maxGold) {
  openChestTrigger_ = links.openChestTrigger;
  interactObject_ = links.interactObject;
  lid_ = links.lid;
  chestType_ = type;
  minGold_ = minGold;
  maxGold_ = maxGold;
}

void ChestController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isOpened_ = false;
  if (lid_) lid_->SetActive(true);
  if (interactObject_) interactObject_->EnableInteractObject();
  if (openChestTrigger_ && !hooked_) {
    openChestTrigger_->Subscribe(this, &ChestController::OnOpen);
    hooked_ = true;
  }
}

void ChestController::OnOpen() {
  if (isOpened_) return;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (chestType_ == ChestType::frozen && !UseFrozenKey(hero)) return;
  isOpened_ = true;
  if (interactObject_) interactObject_->DisableInteractObject();
  if (lid_) lid_->SetActive(false);
  if (auto* gold = hero ? hero->GetComponent<shop::GoldController>() : nullptr) gold->SetGold(minGold_, maxGold_);
}

bool ChestController::UseFrozenKey(engine::GameObject* hero) {
  auto* perks = hero ? hero->GetComponent<player::PlayerPerks>() : nullptr;
  if (perks && perks->HoldsFrozenKey()) {
    perks->RemoveFrozenKey();
    return true;
  }
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowHintPanel(hero, kNotEnoughKeyNot, true);
  // Shut, it waits for the hero to come back with a key.
  if (interactObject_) interactObject_->EnableInteractObject();
  return false;
}

void ChestController::OnDestroy() {
  if (hooked_ && openChestTrigger_) openChestTrigger_->Unsubscribe(this, &ChestController::OnOpen);
  hooked_ = false;
}

}  // namespace dungeon
