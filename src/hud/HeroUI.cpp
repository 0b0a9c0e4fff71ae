/*
 * Gathers a hero's gold and item-resource pick-ups into one running sum per kind and pays each sum
 * out after a pause. A pick-up raises its sum, shows it on the health bar, plays the sound and
 * restarts the wait of its own kind, so the two kinds do not delay each other. Without a bar the
 * sums are still counted and paid out.
 */
#include "src/hud/HeroUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/items/ItemsController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/shop/Gold.h"

namespace hud {

void HeroUI::Awake() { playerHealth_ = GetComponent<player::PlayerHealth>(); }

PlayerHealthBar* HeroUI::Bar() const {
  const player::PlayerHealth* health = playerHealth_.get();
  return health ? health->GetHPBar() : nullptr;
}

void HeroUI::PlayPickUp() const {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("goldPickUp", transform().position());
}

void HeroUI::AddGoldVal(int value) {
  curGold_ += value;
  if (PlayerHealthBar* bar = Bar()) {
    bar->SetGold(curGold_);
    bar->ShowGold();
  }
  PlayPickUp();
  // The earlier wait is dropped, so one payout covers the whole streak: 5 gold at 0 s and 3 more
  // at 1 s are paid as 8 at 3 s.
  if (goldPanelShow_) StopCoroutine(goldPanelShow_);
  goldPanelShow_ = StartCoroutine(PayOutGold());
}

void HeroUI::AddItemResourceVal(int value) {
  curItemReource_ += value;
  if (PlayerHealthBar* bar = Bar()) {
    bar->SetItemResource(curItemReource_);
    bar->ShowItemResource();
  }
  PlayPickUp();
  if (itemResourcePanelShow_) StopCoroutine(itemResourcePanelShow_);
  itemResourcePanelShow_ = StartCoroutine(PayOutItemResource());
}

engine::Routine HeroUI::PayOutGold() {
  co_await engine::WaitForSeconds{kPayOutDelay};
  // Cleared once the wait is over, so the next pick-up has no old payout to stop.
  goldPanelShow_ = {};
  shop::Gold::Add(curGold_);
  curGold_ = 0;
  if (PlayerHealthBar* bar = Bar()) {
    bar->SetGold(0);
    bar->HideGold();
  }
}

engine::Routine HeroUI::PayOutItemResource() {
  co_await engine::WaitForSeconds{kPayOutDelay};
  itemResourcePanelShow_ = {};
  if (items::ItemsController* items = items::ItemsController::Get()) {
    items->AddItemResourceAndSave(curItemReource_);
  } else {
    engine::Log::Error("HeroUI: no owned items to store " + std::to_string(curItemReource_) + " item resource in");
  }
  curItemReource_ = 0;
  if (PlayerHealthBar* bar = Bar()) {
    bar->SetItemResource(0);
    bar->HideItemResource();
  }
}

}  // namespace hud
