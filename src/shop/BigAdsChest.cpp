/*
 * Draws the shop tile from the static count in BigAdsChestController and turns a press into
 * events. Awake looks up the chest and subscribes to count changes, and Start draws the first
 * state. A press publishes either the claim or, below the needed count, a request for the progress
 * view. The tile does not change the count itself; it redraws when the controller announces a new
 * one.
 */
#include "src/shop/BigAdsChest.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/BigAdsChestController.h"
#include "src/shop/BigAdsChestEvents.h"
#include "src/shop/ChestEvents.h"

namespace shop {

void BigAdsChest::BindWidgets(engine::WidgetTable& t) {
  t.Widget("button/claim", &BigAdsChest::claimButton_);
  t.Widget("button/progress", &BigAdsChest::progress_);
  t.Widget("button/progress/bar", &BigAdsChest::progressBar_);
  t.Widget("button/progress/value", &BigAdsChest::progressVal_);
  t.Click("button", &BigAdsChest::OnClick);
}

void BigAdsChest::Awake() {
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  // The tile hides when an ads controller exists and refuses ads; with no controller it stays as
  // it is.
  if (ads && !ads->canShowAds()) gameObject().SetActive(false);
  chest_ = core::Chest::Get(kChestName);
  subs_.Add<OnBigAdsChestUpdatedEvent>(this, &BigAdsChest::Refresh);
}

void BigAdsChest::Start() { Refresh(); }

bool BigAdsChest::claimShown() const { return claimButton_->activeSelf(); }

void BigAdsChest::Refresh() {
  const bool canOpen = BigAdsChestController::CanOpenChest();
  progress_->SetActive(!canOpen);
  claimButton_->SetActive(canOpen);
  // The bar and its label sit inside the progress group just hidden, so they need no update while
  // the claim shows.
  if (canOpen) return;
  progressBar_->set_fillAmount(BigAdsChestController::GetProgress());
  progressVal_->set_text(std::to_string(BigAdsChestController::GetAdsWatched()) + "/" +
                         std::to_string(BigAdsChestController::GetAdsCount()));
}

void BigAdsChest::OnClick() {
  if (!chest_) return;
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (!BigAdsChestController::CanOpenChest()) {
    bus.GetEvent<OnBigAdsChestClickEvent>().Publish(chest_);
    return;
  }
  bus.GetEvent<OnOpenChestsEvent>().Publish(std::vector<std::string>{chest_->chestName});
  // The controller answers this by taking 10 off the count: from 12 watched, 2 remain and the tile
  // goes back to its bar.
  bus.GetEvent<OnBigAdsChestOpenEvent>().Publish();
  Refresh();
}

}  // namespace shop
