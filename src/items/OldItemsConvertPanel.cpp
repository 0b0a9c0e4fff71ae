/*
 * Walks the player through turning old items into item resource and gold. The season update
 * decides whether there is anything to pay; if so, the conversion must be stored before the button
 * opens, and a click then sends the payout in one write. Both writes share a single failure
 * counter and one pending attempt, which is retried on a timer and, once the attempts run out,
 * when the store reports ready. The closing event is published either after payment or at once
 * when nothing is owed.
 */
#include "src/items/OldItemsConvertPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemsController.h"
#include "src/items/OldItemsConverter.h"
#include "src/progression/BattlePassEvents.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/PleaseWaitPanel.h"
#include "src/ui/widgets/SButton.h"

namespace items {

void OldItemsConvertPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("blackBg", &OldItemsConvertPanel::blackBg_);
  t.Widget("window", &OldItemsConvertPanel::window_);
  t.Widget("window/resource/resourceText", &OldItemsConvertPanel::resourceText_);
  t.Widget("window/gold/goldText", &OldItemsConvertPanel::goldText_);
  t.Widget("window/failText", &OldItemsConvertPanel::failText_);
  t.Widget("window/getButton", &OldItemsConvertPanel::getButton_);
  t.Click("window/getButton", &OldItemsConvertPanel::OnGetClick);
}

void OldItemsConvertPanel::Awake() {
  SetWindow(false);
  subs_.Add<progression::OnBattlePassSeasonUpdateEvent>(this, &OldItemsConvertPanel::OnSeasonUpdate);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &OldItemsConvertPanel::OnStoreReady);
}

bool OldItemsConvertPanel::isShown() const { return window_ && window_->activeSelf(); }

void OldItemsConvertPanel::SetWindow(bool shown) {
  if (blackBg_) blackBg_->SetActive(shown);
  if (window_) window_->SetActive(shown);
  if (failText_) failText_->SetActive(false);
}

// Chooses between three states: an amount not yet stored shows the window with the button locked,
// a stored one shows it ready to claim, and zero or less skips the window and reports the
// conversion as done. The same amount is shown for resource and gold, since the payout adds it to
// both.
void OldItemsConvertPanel::OnSeasonUpdate() {
  const int resource = OldItemsConverter::GetResource();
  for (engine::Text* text : {resourceText_.get(), goldText_.get()}) {
    if (text) text->set_text(std::to_string(resource));
  }
  if (resource >= 1 && !OldItemsConverter::IsDataSaved()) {
    SetWindow(true);
    ui::PleaseWaitPanel::Show();
    if (getButton_) getButton_->SetInteractable(false);
    StartCoroutine(SaveCheck());
  } else if (resource > 0) {
    SetWindow(true);
    if (getButton_) getButton_->SetInteractable(true);
  } else {
    core::GlobalEventManager::Get().GetEvent<OnOldItemsConvertEvent>().Publish();
  }
}

// Waits until the converter has made its own attempt, then asks again whether the data is stored,
// so the panel writes only if that attempt did not succeed.
engine::Routine OldItemsConvertPanel::SaveCheck() {
  co_await engine::WaitUntil{[] { return OldItemsConverter::IsTryToSave(); }};
  if (OldItemsConverter::IsDataSaved()) {
    OnConversionSaved();
  } else {
    SaveConversion();
  }
}

void OldItemsConvertPanel::SaveConversion() {
  OldItemsConverter::TryToSaveData([this] { OnConversionSaved(); }, [this] { Retry([this] { SaveConversion(); }); });
}

// Resets the counter so that the payout starts with its full number of attempts.
void OldItemsConvertPanel::OnConversionSaved() {
  failures_ = 0;
  if (getButton_) getButton_->SetInteractable(true);
  ui::PleaseWaitPanel::Hide();
}

void OldItemsConvertPanel::OnGetClick() {
  const ItemsController* owned = ItemsController::Get();
  // Returns before the button is locked, so the player can click again.
  if (!owned) {
    engine::Log::Error("OldItemsConvertPanel: no owned items to pay the old items out to");
    return;
  }
  if (getButton_) getButton_->SetInteractable(false);
  ui::PleaseWaitPanel::Show();
  const int resource = OldItemsConverter::GetResource();
  // Added to what is held. A failed write has already reached the local copy, so a retry sends
  // these same values rather than adding again.
  SendPayout(resource, {engine::Json(""), engine::Json(0), engine::Json(owned->GetItemResource() + resource),
                        engine::Json(shop::Gold::GetCurrentGold() + resource)});
}

void OldItemsConvertPanel::SendPayout(int resource, std::vector<engine::Json> values) {
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  // Holds copies of the amount and values, because the parameters are gone by the time a failed
  // write calls back. A missing store takes the same route as a failed write.
  const auto again = [this, resource, values] { Retry([this, resource, values] { SendPayout(resource, values); }); };
  if (!prefs) {
    engine::Log::Error("OldItemsConvertPanel: no store to pay the old items out with");
    again();
    return;
  }
  prefs->SetPrefs({"ItemsList", "OldItemsResource", ItemsController::ITEM_RESOURCE, "Gold"}, values,
                  [this, resource] { OnPaid(resource); }, again);
}

// Runs only after the write succeeds. The resource is added in memory without a save because the
// store already has the total: with 40 held and 25 owed, 65 was written and memory now follows.
// The converter is reset before the conversion event, so listeners find nothing left to pay.
void OldItemsConvertPanel::OnPaid(int resource) {
  failures_ = 0;
  ui::PleaseWaitPanel::Hide();
  SetWindow(false);
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<shop::GoldChangeEvent>().Publish();
  if (ItemsController* owned = ItemsController::Get()) owned->AddItemResourceWithoutSave(resource);
  OldItemsConverter::ResetResource();
  bus.GetEvent<OnOldItemsConvertEvent>().Publish();
  bus.GetEvent<OnItemsListChangeEvent>().Publish();
}

// Counts a failure and keeps the attempt for later. The wait doubles each time: one, two, then
// four times the first delay, for as long as attempts remain.
void OldItemsConvertPanel::Retry(std::function<void()> attempt) {
  ++failures_;
  if (failures_ < kAttempts) {
    pending_ = std::move(attempt);
    if (retry_) StopCoroutine(retry_);
    retry_ = StartCoroutine(RetryLater(kFirstRetrySeconds * static_cast<float>(1 << (failures_ - 1))));
    return;
  }
  engine::Log::Error("OldItemsConvertPanel: the old items payout could not be stored; trying again when the store is ready");
  // The attempt is kept although no timer runs, and failures_ stays at the limit; OnStoreReady
  // needs both to resume. The window stays open with the fail text.
  pending_ = std::move(attempt);
  ui::PleaseWaitPanel::Hide();
  if (failText_) failText_->SetActive(true);
}

engine::Routine OldItemsConvertPanel::RetryLater(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Empties pending_ before the call, because the attempt may fail at once and store its successor
  // there; clearing afterwards would lose it.
  if (pending_) std::exchange(pending_, {})();
}

void OldItemsConvertPanel::OnStoreReady() {
  // While attempts remain, the timer owns the pending one, and running it here as well could send
  // it twice.
  if (failures_ < kAttempts || !pending_) return;
  failures_ = 0;
  if (failText_) failText_->SetActive(false);
  ui::PleaseWaitPanel::Show();
  std::exchange(pending_, {})();
}

}  // namespace items
