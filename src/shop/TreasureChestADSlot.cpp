/*
 * Adds the advertisement button and its countdown to the plain chest tile. Awake announces the
 * tile through OnAdsChestSlotAppearEvent, after which its owner switches it between EnableADButton
 * and DisableADButton and feeds UpdateTimer. A click is only published as an event; the chest
 * opens later, when OpenChest is called.
 */
#include "src/shop/TreasureChestADSlot.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/ChestShopEvents.h"
#include "src/shop/CountdownUnits.h"
#include "src/ui/LanguageEvents.h"

namespace shop {

// "buyButton" is bound by BindTile as an object and here as a Button, which gives access to its
// interactable state. No price is bound, so the base class's price text stays null on this tile.
void TreasureChestADSlot::BindWidgets(engine::WidgetTable& t) {
  BindTile(t);
  t.Widget("buyButton", &TreasureChestADSlot::button_);
  t.Widget("buyButton/time", &TreasureChestADSlot::timeText_);
  t.Widget("buyButton/adImage", &TreasureChestADSlot::adImage_);
  t.Widget("buyButton/timerImage", &TreasureChestADSlot::timerImage_);
}

void TreasureChestADSlot::Awake() {
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (chestType_ == core::ChestType::ads && ads && !ads->canShowAds()) buyButton()->SetActive(false);
  adSubs_.Add<ui::OnLanguageChangeEvent>(this, &TreasureChestADSlot::OnLanguageChange);
  // The base class picks the chest before the tile is announced, so listeners receive a tile whose
  // chest is already looked up.
  TreasureChestSlot::Awake();
  core::GlobalEventManager::Get().GetEvent<OnAdsChestSlotAppearEvent>().Publish(this);
}

void TreasureChestADSlot::Start() {
  // In the main menu the chest is refreshed by the prefs-ready event; other scenes do it at once.
  if (engine::SceneManager::Get().GetActiveScene().name != "MainMenu") OnPrefsReady();
  // Has to come after OnPrefsReady, which writes the chest's own name to the label that this call
  // sets to the free chest title.
  OnLanguageChange();
}

void TreasureChestADSlot::OnDestroy() {
  adSubs_.Clear();
  TreasureChestSlot::OnDestroy();
}

void TreasureChestADSlot::OnLanguageChange() {
  LoadUnits();
  chestNameText()->set_text(engine::Localization::Translate("tkFreeChest"));
}

void TreasureChestADSlot::LoadUnits() {
  const CountdownUnits units = CountdownUnits::Load();
  hours_ = units.hours;
  minutes_ = units.minutes;
}

// The base handler returns at once for the ads type, so the event is what carries the click.
void TreasureChestADSlot::OnBuyButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnAdsChestButtonClickEvent>().Publish();
  TreasureChestSlot::OnBuyButtonClick();
}

// 1 day, 2 hours and 5 minutes read as 26 hours and 5 minutes. Seconds are dropped, so the last
// minute shows 0 and 0.
void TreasureChestADSlot::UpdateTimer(engine::TimeSpan left) {
  LoadUnits();
  // Whole hours: a cooldown of a full day reads 24, not 0.
  timeText_->set_text(std::to_string(left.Days() * 24 + left.Hours()) + hours_ + " " + std::to_string(left.Minutes()) + minutes_);
}

void TreasureChestADSlot::EnableADButton() {
  core::GlobalEventManager::Get().GetEvent<OnFreeRewardTimerEndEvent>().Publish();
  adImage_->SetActive(true);
  timerImage_->SetActive(false);
  timeText_->set_text("");
  button_->set_interactable(true);
}

// Leaves the text alone; the countdown appears with the next UpdateTimer.
void TreasureChestADSlot::DisableADButton() {
  button_->set_interactable(false);
  adImage_->SetActive(false);
  timerImage_->SetActive(true);
}

// Takes the success path of OnShowFinish, which does nothing if the tile has no chest.
void TreasureChestADSlot::OpenChest() { OnShowFinish(backend::ShowResult::Success); }

bool TreasureChestADSlot::buttonInteractable() const { return button_ && button_->interactable(); }
const std::string& TreasureChestADSlot::timeText() const { return timeText_->text(); }

}  // namespace shop
