/*
 * Shows the drawn item and grants it, either as it is or doubled after an advertisement. The plain
 * button goes straight to ApplyReward; the X2 button passes through the ad check, the ad and its
 * result, and reaches ApplyReward only on success. ApplyReward publishes the event on which
 * LevelChestPanel closes. item_ and count_ carry the offer through all these steps, and SetItem
 * has to set them first.
 */
#include "src/shop/chests/LevelChestPanelSlot.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemsController.h"
#include "src/shop/chests/LevelChestEvents.h"

namespace shop {

void LevelChestPanelSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("bg", &LevelChestPanelSlot::bg_);
  t.Widget("bg/icon", &LevelChestPanelSlot::image_);
  t.Widget("bg/count", &LevelChestPanelSlot::countText_);
  t.Widget("getButton", &LevelChestPanelSlot::getButton_);
  t.Click("getButton", &LevelChestPanelSlot::ApplyReward);
  t.Widget("getX2Button", &LevelChestPanelSlot::getX2Button_);
  t.Widget("getX2Button/label", &LevelChestPanelSlot::getX2Text_);
  t.Click("getX2Button", &LevelChestPanelSlot::OnGetX2Click);
}

void LevelChestPanelSlot::Awake() {
  if (getX2Text_) {
    getX2Text_->set_text(engine::Localization::Translate("tkGet") + " <color=" + kX2Color + ">X2</color>");
  }
}

void LevelChestPanelSlot::SetItem(const core::Item& item, int count) {
  // Keeps a pointer, not a copy, so the item has to outlive its use in the slot.
  item_ = &item;
  count_ = count;
  SetButtons(true);
  Refresh();
}

void LevelChestPanelSlot::Refresh() {
  if (!item_) return;
  if (image_) image_->set_sprite(item_->icon);
  if (bg_) {
    // Any quality other than epic or rare gets the common background.
    bg_->set_sprite(item_->itemQuality == core::ItemQuality::epic   ? "LevelChestEpicBg"
                    : item_->itemQuality == core::ItemQuality::rare ? "LevelChestRareBg"
                                                                    : "LevelChestCommonBg");
  }
  if (countText_) countText_->set_text("X" + std::to_string(count_));
}

std::string LevelChestPanelSlot::countText() const { return countText_ ? countText_->text() : std::string(); }

void LevelChestPanelSlot::SetButtons(bool interactable) {
  if (getButton_) getButton_->set_interactable(interactable);
  if (getX2Button_) getX2Button_->set_interactable(interactable);
}

// Needs both buttons present and enabled; one missing button makes it false.
bool LevelChestPanelSlot::buttonsInteractable() const {
  return getButton_ && getButton_->interactable() && getX2Button_ && getX2Button_->interactable();
}

void LevelChestPanelSlot::ApplyReward() {
  if (!item_) return;
  // Turned off before the grant, so a second press cannot take the same reward again.
  SetButtons(false);
  if (items::ItemsController* owned = items::ItemsController::Get(); owned && !owned->isSaveBlocked()) {
    owned->AddCountOfItemAndSave(*item_, count_);
  } else {
    engine::Log::Error("Level chest: the owned items are not loaded; the reward is not granted");
  }
  // Published on both branches, with the count as it stands now, so a doubled reward reports the
  // doubled number.
  core::GlobalEventManager::Get().GetEvent<OnLevelChestRewardGetEvent>().Publish({item_->ID, count_});
}

void LevelChestPanelSlot::OnGetX2Click() {
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads || !item_) return;
  // The ad callbacks hold a Ref and test it, because the slot may be gone by the time an answer
  // comes.
  engine::Ref<LevelChestPanelSlot> self(this);
  ads->CheckAD([self] {
    if (self) self->OnAdsReady();
  }, nullptr);
}

void LevelChestPanelSlot::OnAdsReady() {
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) return;
  // Off while the ad runs, so the plain reward cannot be taken beside the doubled one.
  SetButtons(false);
  engine::Ref<LevelChestPanelSlot> self(this);
  ads->ShowAds([self](backend::ShowResult result) {
    if (self) self->OnShowFinish(result);
  });
}

void LevelChestPanelSlot::OnShowFinish(backend::ShowResult result) {
  if (result != backend::ShowResult::Success) {
    // Nothing was granted and count_ is unchanged, so both choices are offered again.
    SetButtons(true);
    return;
  }
  if (engine::Text* text = countText_.get()) {
    // The pulse lasts 0.2 + 0.2 = 0.4 s and so fits in the 0.8 s that LevelChestPanel waits before
    // hiding.
    std::shared_ptr<engine::Sequence> pulse = tweens_.Add(engine::Tweens::NewSequence());
    pulse->Append(engine::Tweens::Scale(text->transform(), 2.0f, 0.2f));
    pulse->Append(engine::Tweens::Scale(text->transform(), 1.0f, 0.2f));
  }
  // Doubled before Refresh and ApplyReward, which both read count_: an offer of 1 shows "X2" and
  // grants 2.
  count_ *= 2;
  Refresh();
  ApplyReward();
  backend::GameAnalytics::SendEvent("LevelChestADSWatching", "level_chest_ads_watching", 1, true);
}

}  // namespace shop
