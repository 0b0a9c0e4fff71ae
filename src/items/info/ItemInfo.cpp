/*
 * Shows the details of the item in a tapped slot and offers to sell, upgrade, equip or unequip it.
 * A slot click or an item change goes through UpdateUI, which stores the slot and its item ID,
 * refreshes the widgets and resizes the window to what is left visible. The buttons do not change
 * the item themselves: each publishes an event carrying the stored slot or ID. Equip and unequip
 * wait for the hide time before publishing, while sell and upgrade publish at once.
 */
#include "src/items/info/ItemInfo.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemSlotEvents.h"
#include "src/items/ItemsController.h"
#include "src/items/info/ItemInfoEvents.h"
#include "src/items/info/ItemInfoStats.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace items {

void ItemInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &ItemInfo::content_);
  // The same node is bound twice: as the object that is switched on and off, and as the animation
  // that plays on it.
  t.Widget("content", &ItemInfo::windowUIAnimation_);
  t.Widget("content/Frame", &ItemInfo::window_);
  t.Widget("content/Frame/generalInfo/itemBg", &ItemInfo::itemBg_);
  t.Widget("content/Frame/generalInfo/itemIcon", &ItemInfo::itemIcon_);
  t.Widget("content/Frame/generalInfo/itemName", &ItemInfo::itemName_);
  t.Widget("content/Frame/generalInfo/itemLevel", &ItemInfo::itemLevel_);
  t.Widget("content/Frame/generalInfo/mainStatName", &ItemInfo::mainStatName_);
  t.Widget("content/Frame/generalInfo/mainStatValue", &ItemInfo::mainStatValue_);
  t.Widget("content/Frame/stats", &ItemInfo::stats_);
  t.Widget("content/Frame/perks", &ItemInfo::perks_);
  t.Widget("content/Frame/perks/slot0/perkIcon", &ItemInfo::perkIcon_);
  t.Widget("content/Frame/buttons/sellButton", &ItemInfo::sellButton_);
  t.Widget("content/Frame/buttons/upgradeButton", &ItemInfo::upgradeButton_);
  t.Widget("content/Frame/buttons/equipButton", &ItemInfo::equipButton_);
  t.Widget("content/Frame/buttons/unequipButton", &ItemInfo::unequipButton_);
  t.Click("content/Frame/buttons/sellButton", &ItemInfo::OnSellClick);
  t.Click("content/Frame/buttons/upgradeButton", &ItemInfo::OnUpgradeClick);
  t.Click("content/Frame/buttons/equipButton", &ItemInfo::OnEquipClick);
  t.Click("content/Frame/buttons/unequipButton", &ItemInfo::OnUnequipClick);
  t.Click("content/Frame/closeButton", &ItemInfo::Hide);
}

void ItemInfo::Awake() {
  if (windowUIAnimation_) windowUIAnimation_->HideInstantly();
  if (content_) content_->SetActive(false);
  if (upgradeButton_) upgradeButton_->SetActive(backend::TutorialManager::IsPassed());
  if (unequipButton_) unequipButton_->SetActive(true);
  if (equipButton_) equipButton_->SetActive(false);
  // Closing the sell panel brings this window back without an update, so it shows the item it was
  // last filled with.
  subs_.Add<OnSellItemPanelHideEvent>(this, &ItemInfo::Show);
  subs_.Add<ItemsChangeEvent>(this, &ItemInfo::OnItemsChange);
  subs_.Add<OnItemSlotClick>(this, &ItemInfo::OnSlotClick);
  subs_.Add<OnItemSellEvent>(this, &ItemInfo::HideInstantly);
  subs_.Add<shop::OnGoldPanelPressed>(this, &ItemInfo::HideInstantly);
}

// Follows the content object, so the window still counts as shown while its closing animation
// plays.
bool ItemInfo::isShown() const { return content_ && content_->activeSelf(); }

void ItemInfo::OnSlotClick(ItemSlot* slot) {
  if (!slot) return;
  // Filled before it is shown, so the window does not open with the previous item's details.
  UpdateUI(slot);
  Show();
}

void ItemInfo::OnItemsChange(ItemsChangeEventArgs args) {
  // Refreshes the details for the changed slot but does not open the window; a change without a
  // slot is ignored.
  if (args.slot) UpdateUI(args.slot);
}

void ItemInfo::UpdateUI(ItemSlot* slot) {
  // The slot and the ID are stored together because the buttons use one or the other: upgrade
  // sends the ID, the others send the slot.
  curItemSlot_ = slot;
  itemID_ = slot->GetID();
  if (unequipButton_) unequipButton_->SetActive(slot->IsEquiped());
  if (equipButton_) equipButton_->SetActive(!slot->IsEquiped());
  const ItemsController* store = ItemsController::Get();
  const ItemData* data = store ? store->GetItemData(itemID_) : nullptr;
  // Without a store or item data the method stops here, with the slot, the ID and the equip
  // buttons already updated and the rest of the window as it was.
  if (!data) return;
  const int level = store->GetItemLevel(itemID_);
  // Read at each opening too: the menu may be built before the account's flags are loaded.
  const bool tutorialPassed = backend::TutorialManager::IsPassed();
  if (upgradeButton_) upgradeButton_->SetActive(tutorialPassed);
  // Levels count from 0 here, so only an item that was never upgraded can be sold, and only after
  // the tutorial.
  if (sellButton_) sellButton_->SetActive(tutorialPassed && level == 0);
  UpdateGeneralInfo(*data, level);
  int empty = 0;
  int authored = 0;
  if (ItemInfoStats* stats = stats_.get()) {
    // The rows are filled first because the two counts read next describe the outcome and drive
    // the window height.
    stats->UpdateStats(*data, level);
    empty = stats->GetNotUsedRowsNumber();
    authored = stats->GetMaxStatsCount();
  }
  const bool effect = TrySetPerk(*data);
  if (window_) window_->SetSizeWithCurrentAnchors(1, WindowHeight(empty, authored, effect));
}

float ItemInfo::WindowHeight(int emptyRows, int authoredRows, bool effectShown) {
  // Starts from the full height and takes off what is hidden. With 4 authored rows, 1 of them
  // empty, and no effect, the perk panel and one row go; with all 4 empty, five row heights go,
  // the fifth for the title.
  float height = startWindowSize;
  if (!effectShown) height -= perkPanelSize;
  height -= statRowSize * static_cast<float>(emptyRows);
  // No row at all: the stats title goes too.
  if (emptyRows == authoredRows) height -= statRowSize;
  // The lower limit keeps the window from shrinking below minWindowSize however much is hidden.
  return std::max(height, minWindowSize);
}

void ItemInfo::UpdateGeneralInfo(const ItemData& itemData, int level) {
  const core::Item& item = *itemData.itemConfig;
  if (itemBg_ && item.itemsQualityData) itemBg_->set_sprite(item.GetBackGroundFotItemInfo());
  if (itemIcon_) itemIcon_->set_sprite(item.icon);
  if (itemName_) itemName_->set_text(engine::Localization::Translate(item.name));
  // The stored level is zero-based, so level 0 is displayed as 1.
  if (itemLevel_) itemLevel_->set_text(std::to_string(level + 1) + " " + engine::Localization::Translate("tkLvl"));
  if (mainStatName_) mainStatName_->set_text(item.GetMainStatName());
  // An item whose main stat is dps but which has no projectile skill shows 0; every other item
  // gets its value for the current level.
  if (mainStatValue_) mainStatValue_->set_text(item.projectileSkill || item.mainStat != core::ItemMainStat::dps
                                                   ? item.GetMainStatStringValue(level)
                                                   : std::string("0"));
}

bool ItemInfo::TrySetPerk(const ItemData& itemData) {
  const core::LevelUpEffect& effect = itemData.itemConfig->uniqueGameEffect;
  // The effect counts as present only if it has stats. The result also feeds WindowHeight, so the
  // hidden panel and the reduced height stay in step.
  const bool shown = effect.stats != nullptr;
  if (shown && perkIcon_) perkIcon_->set_sprite(effect.icon);
  if (perks_) perks_->SetActive(shown);
  return shown;
}

void ItemInfo::Show() {
  // The content goes active before the animation starts, since Hide and HideInstantly leave it
  // inactive.
  if (content_) content_->SetActive(true);
  if (windowUIAnimation_) windowUIAnimation_->PlayShowAnimation();
}

void ItemInfo::Hide() {
  if (!windowUIAnimation_) return;
  // The callback captures its own copy of the reference instead of this, and checks it again
  // because the object may be gone when the animation ends.
  engine::Ref<engine::GameObject> content = content_;
  windowUIAnimation_->PlayHideAnimation([content] {
    if (content) content->SetActive(false);
  });
}

void ItemInfo::HideInstantly() {
  // Does at once what Hide does over time, for cases where another panel takes over or the item is
  // sold.
  if (content_) content_->SetActive(false);
  if (windowUIAnimation_) windowUIAnimation_->HideInstantly();
}

void ItemInfo::OnSellClick() {
  // The window is gone before the event goes out, so it does not overlap whatever a subscriber
  // opens in response.
  if (windowUIAnimation_) windowUIAnimation_->HideInstantly();
  if (content_) content_->SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnSellItemButtonClickEvent>().Publish(curItemSlot_.get());
}

void ItemInfo::OnEquipClick() {
  // Blocks further clicks until the delayed event has been published; otherwise a second click
  // during the closing animation would equip twice.
  if (isClicked_) return;
  isClicked_ = true;
  Hide();
  StartCoroutine(PublishEquipAfterHide());
}

engine::Routine ItemInfo::PublishEquipAfterHide() {
  co_await engine::WaitForSeconds{hideTime};
  // The slot is read after the wait, so the event carries whichever slot is current at that
  // moment.
  core::GlobalEventManager::Get().GetEvent<OnItemEquipEvent>().Publish({curItemSlot_.get(), "equipItem", true});
  // Released only after publishing, which makes the button usable again the next time the window
  // opens.
  isClicked_ = false;
}

void ItemInfo::OnUnequipClick() {
  Hide();
  StartCoroutine(PublishRemoveAfterHide());
}

engine::Routine ItemInfo::PublishRemoveAfterHide() {
  co_await engine::WaitForSeconds{hideTime};
  // The sound is tied to the removal rather than the click, and is skipped when no audio manager
  // exists.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("unequipItem");
  core::GlobalEventManager::Get().GetEvent<RemoveEquipmentEvent>().Publish(curItemSlot_.get());
}

void ItemInfo::OnUpgradeClick() {
  // Sends the item ID rather than the slot, so a subscriber looks the item up by ID.
  core::GlobalEventManager::Get().GetEvent<OnItemUpgradeClickEvent>().Publish(itemID_);
  HideInstantly();
}

}  // namespace items
