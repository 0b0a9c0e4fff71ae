/*
 * Previews and carries out the upgrade of one owned item. Open loads the item and clears the
 * running sums; tile and resource events then change those sums and redraw the level, bar, stats
 * and price without touching the store. TryUpgrade hands the chosen points to the store and, on
 * success, clears the sums, announces the change and redraws from stored values after a short
 * animation. addExprience_ holds the fed items' points, resource_ the resource points, and
 * totalExperience_ their sum. isMaxLevel_ describes the previewed state, and the tiles read it to
 * refuse more points.
 */
#include "src/items/upgrade/ItemUpgradePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemProgressList.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemsController.h"
#include "src/items/info/ItemInfoEvents.h"
#include "src/items/upgrade/ItemUpgradeEvents.h"
#include "src/items/upgrade/ItemUpgradeStats.h"
#include "src/items/upgrade/ItemsBreakdownList.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/menu/MainMenuScreensManager.h"

namespace items {

using engine::Localization;

void ItemUpgradePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ItemUpgradePanel::canvasGroup_);
  t.Widget("content", &ItemUpgradePanel::content_);
  t.Widget("content/upgradeButton", &ItemUpgradePanel::upgradeButton_);
  t.Widget("content/upgradeButton/priceText", &ItemUpgradePanel::priceText_);
  t.Widget("content/itemInfo/itemBg", &ItemUpgradePanel::itemBg_);
  t.Widget("content/itemInfo/itemIcon", &ItemUpgradePanel::itemIcon_);
  t.Widget("content/itemInfo/progress/progressBar", &ItemUpgradePanel::progressBar_);
  t.Widget("content/itemInfo/progress/progressText", &ItemUpgradePanel::progressText_);
  t.Widget("content/itemInfo/itemName", &ItemUpgradePanel::itemName_);
  t.Widget("content/itemInfo/itemQualityText", &ItemUpgradePanel::itemQualityText_);
  t.Widget("content/itemInfo/itemLevelText", &ItemUpgradePanel::itemLevelText_);
  t.Widget("content/itemInfo/itemAddLevelText", &ItemUpgradePanel::itemAddLevelText_);
  t.Widget("content/itemInfo/addResourceText", &ItemUpgradePanel::addResourceText_);
  t.Widget("content/itemStats", &ItemUpgradePanel::itemStats_);
  t.Widget("content/itemEffect", &ItemUpgradePanel::itemEffect_);
  t.Widget("content/itemEffect/effectIcon", &ItemUpgradePanel::effectIcon_);
  t.Widget("content/itemEffect/effectName", &ItemUpgradePanel::effectName_);
  t.Widget("content/itemEffect/effectDescription", &ItemUpgradePanel::effectDescription_);
  t.Widget("content/itemsBreakdownList", &ItemUpgradePanel::itemsBreakdownList_);
  t.Click("content/upgradeButton", &ItemUpgradePanel::TryUpgrade);
  t.Click("content/closeButton", &ItemUpgradePanel::Hide);
}

ItemUpgradePanel* ItemUpgradePanel::Get() { return engine::Singleton<ItemUpgradePanel>::Get(); }

void ItemUpgradePanel::Awake() {
  // Sets the hidden state directly instead of calling Hide, since the panel has not been added to
  // the active screens yet.
  if (canvasGroup_) canvasGroup_->SetShown(false);
  if (content_) content_->SetActive(false);
  subs_.Add<OnItemUpgradeClickEvent>(this, &ItemUpgradePanel::Open);
  subs_.Add<OnItemBreakdownSlotClick>(this, &ItemUpgradePanel::OnBreakDownSlotClick);
  subs_.Add<OnAddItemResourceSlotCickEvent>(this, &ItemUpgradePanel::OnResourceChange);
  subs_.Add<OnReduceItemResourceSlotCickEvent>(this, &ItemUpgradePanel::OnResourceChange);
}

bool ItemUpgradePanel::isShown() const { return content_ && content_->activeSelf(); }

void ItemUpgradePanel::Open(int itemID) {
  ItemsController* store = ItemsController::Get();
  ItemData* data = store ? store->GetItemData(itemID) : nullptr;
  // An item without a progress list is refused with the same message, because the code below
  // relies on that list, for instance in RoomToMaximum.
  if (!data || !data->itemConfig->progress) {
    engine::Log::Error("ItemUpgradePanel: no owned item with id " + std::to_string(itemID));
    return;
  }
  // Drops what was selected for an earlier item; otherwise those points would count towards this
  // one.
  addExprience_ = 0;
  totalExperience_ = 0;
  resource_ = 0;
  itemData_ = data;
  itemID_ = itemID;
  // Reads itemData_ and itemID_, so both must be set first.
  SetGeneralInfo();
  if (itemStats_) itemStats_->UpdateStats(*data, store->GetItemLevel(itemID), 0);
  SetEffect();
  if (ItemsBreakdownList* list = itemsBreakdownList_.get()) {
    list->UpdateResourceSlot(store->GetItemResource());
    // Tiles left from the former opening go before new ones are made for this item.
    list->ClearSlots();
    list->SpawnSlots(*data);
  }
  Show();
}

void ItemUpgradePanel::Show() {
  if (content_) content_->SetActive(true);
  if (canvasGroup_) {
    canvasGroup_->SetShown(true);
    // Registered here and removed in Hide, so each successful Open should be followed by one Hide.
    ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
  }
}

void ItemUpgradePanel::Hide() {
  if (content_) content_->SetActive(false);
  if (canvasGroup_) {
    ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
    canvasGroup_->SetShown(false);
  }
}

void ItemUpgradePanel::SetProgress(int current, int needed) {
  // isMaxLevel_ must be up to date before the call. At the maximum both arguments are ignored and
  // the bar is full.
  if (isMaxLevel_) {
    if (progressBar_) progressBar_->set_fillAmount(1);
    if (progressText_) progressText_->set_text(Localization::Translate("tkItemMaxExp"));
    return;
  }
  // 30 of 120 fills a quarter of the bar; a need of 0 gives an empty bar instead of a division by
  // zero.
  if (progressBar_) progressBar_->set_fillAmount(needed > 0 ? static_cast<float>(current) / static_cast<float>(needed) : 0);
  if (progressText_) progressText_->set_text(std::to_string(current) + "/" + std::to_string(needed));
}

void ItemUpgradePanel::SetGeneralInfo() {
  const ItemsController* store = ItemsController::Get();
  const core::Item& item = *itemData_->itemConfig;
  // Counted from 0, hence the + 1 in the text. The store is not tested here, as Open has already
  // done so.
  const int L = store->GetItemLevel(itemID_);
  if (itemBg_ && item.itemsQualityData) itemBg_->set_sprite(item.GetBackGround());
  if (itemIcon_) itemIcon_->set_sprite(item.icon);
  if (itemLevelText_) itemLevelText_->set_text(std::to_string(L + 1) + Localization::Translate("tkLvl"));
  const engine::Color colour = item.itemsQualityData ? item.GetQualityColor() : engine::Color{1, 1, 1, 1};
  if (itemName_) {
    itemName_->set_text(Localization::Translate(item.name));
    itemName_->set_color(colour);
  }
  if (itemQualityText_) {
    itemQualityText_->set_text(item.GetQualityName());
    itemQualityText_->set_color(colour);
  }
  // Set before SetProgress, which depends on it. At the maximum a 0 is passed, so no next level is
  // asked for beyond the last one.
  isMaxLevel_ = item.IsMaxExperience(itemData_->experience);
  SetProgress(store->GetCurrentLevelExperience(*itemData_), isMaxLevel_ ? 0 : item.GetNextLevelExperience(L));
  if (itemAddLevelText_) itemAddLevelText_->set_text("");
  if (addResourceText_) addResourceText_->set_text("");
  // The button stays hidden until some points are selected.
  if (upgradeButton_) upgradeButton_->SetActive(false);
  if (priceText_) priceText_->set_text("0");
}

void ItemUpgradePanel::SetEffect() {
  const core::Item& item = *itemData_->itemConfig;
  const effects::GameEffect* shot = item.projectileSkill ? item.projectileSkill->hitEffect : nullptr;
  const core::LevelUpEffect& unique = item.uniqueGameEffect;
  // The projectile's hit effect takes precedence, so an item with both shows that one and not its
  // unique effect.
  if (shot) {
    if (effectIcon_) effectIcon_->set_sprite(std::string(shot->GetSprite()));
    if (effectName_) effectName_->set_text(Localization::Translate(shot->effectName));
    if (effectDescription_) effectDescription_->set_text(Localization::Translate(shot->effectDescription));
  } else if (unique.stats) {
    if (effectIcon_) effectIcon_->set_sprite(unique.icon);
    if (effectName_) effectName_->set_text(Localization::Translate(unique.stats->effectName));
    if (effectDescription_) effectDescription_->set_text(Localization::Translate(unique.stats->effectDescription));
  }
  // With neither effect the whole block is hidden, so texts left from another item do not show.
  if (itemEffect_) itemEffect_->SetActive(shot || unique.stats);
}

void ItemUpgradePanel::OnResourceChange(int points) {
  // Resource events bring the full selection, so it replaces the old value, whereas tiles send
  // differences. Passing 0 below then only recomputes: with 120 from tiles and resource going from
  // 1 to 3, the total becomes 123.
  resource_ = points;
  OnBreakDownSlotClick(0);
}

void ItemUpgradePanel::OnBreakDownSlotClick(int experience) {
  const ItemsController* store = ItemsController::Get();
  // Looked up again: a reload of the store replaces its records.
  itemData_ = store ? store->GetItemData(itemID_) : nullptr;
  if (!itemData_) return;
  const core::Item& item = *itemData_->itemConfig;
  // Negative for a released tile, so the sum falls back by what that tile had added.
  addExprience_ += experience;
  totalExperience_ = addExprience_ + resource_;
  const int T = totalExperience_;
  const int L = store->GetItemLevel(itemID_);
  const int a = store->GetCurrentLevelExperience(*itemData_);
  const int A = store->GetLevelsForExperience(itemID_, T);
  // The points used up by the gained levels, taken off so that the bar shows progress within the
  // reached one. With a = 30, T = 70 and one gained level costing 50, the bar shows 30 + 70 - 50 =
  // 50 towards the next.
  const int c = item.GetTotalExperienceForLevels(L, L + A);
  // Judged on stored plus selected points, so it turns false again when enough points are taken
  // back.
  isMaxLevel_ = item.IsMaxExperience(itemData_->experience + T);
  SetProgress(a + T - c, isMaxLevel_ ? 0 : item.GetNextLevelExperience(L + A));
  if (itemAddLevelText_) itemAddLevelText_->set_text(A >= 1 ? "+" + std::to_string(A) : "");
  if (itemStats_) itemStats_->UpdateStats(*itemData_, L, std::max(A, 0));
  if (addResourceText_) addResourceText_->set_text(T >= 1 ? "+" + std::to_string(T) : "");
  if (upgradeButton_) upgradeButton_->SetActive(T > 0);
  // One gold per point, but only for points that fit: 200 selected with room for 150 costs 150.
  // TryUpgrade charges by the same rule, so change both together.
  if (priceText_) priceText_->set_text(std::to_string(std::min(T, RoomToMaximum())));
}

int ItemUpgradePanel::RoomToMaximum() const {
  const core::Item& item = *itemData_->itemConfig;
  // The limit depends on the item's quality. With a limit of 1000 and 940 stored, 60 fit; an item
  // past the limit gives 0, not a negative room.
  return std::max(0, item.progress->GetMaxExp(item.itemQuality) - itemData_->experience);
}

void ItemUpgradePanel::TryUpgrade() {
  ItemsController* store = ItemsController::Get();
  itemData_ = store ? store->GetItemData(itemID_) : nullptr;
  // This also stops a second tap during the animation, since the totals are already zero by then.
  if (!itemData_ || totalExperience_ <= 0) return;
  // Points past the maximum buy nothing: they are neither charged nor stored, and resource the
  // fed items made unnecessary stays in the store.
  const int room = RoomToMaximum();
  const int added = std::min(totalExperience_, room);
  // Fed items count first and resource fills the rest. With room for 100, 70 fed and 50 resource,
  // 30 resource is spent and 20 stays; with 120 fed the difference is -20 and none is spent.
  const int resourceSpent = std::clamp(room - addExprience_, 0, resource_);
  // Too little gold leaves the selection as it is, so the player can try again or choose fewer
  // points.
  if (shop::Gold::GetCurrentGold() < added) {
    core::GlobalEventManager::Get().GetEvent<shop::OnPurchaseForGoldFailEvent>().Publish();
    return;
  }
  std::vector<int> fed;
  if (ItemsBreakdownList* list = itemsBreakdownList_.get()) {
    // The ids are copied before the store is called, so nothing kept here points at records the
    // upgrade may remove.
    for (const ItemData* data : list->GetSelectedItems()) fed.push_back(data->id);
  }
  // If the store refuses, the tiles and sums stay and no event is sent.
  if (!store->UpgradeItem(*itemData_, added, resourceSpent, fed)) return;
  // Must follow the reading of the selected items above, and waits until the store has accepted
  // them.
  if (ItemsBreakdownList* list = itemsBreakdownList_.get()) list->DeleteSelectedItems();
  addExprience_ = 0;
  totalExperience_ = 0;
  resource_ = 0;
  PlayUpgradeAnimation();
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // Published after the store call and the reset, so listeners that look at either find the new
  // state.
  bus.GetEvent<shop::GoldChangeEvent>().Publish();
  bus.GetEvent<OnItemsListChangeEvent>().Publish();
  bus.GetEvent<OnItemUpgradeEvent>().Publish();
}

void ItemUpgradePanel::PlayUpgradeAnimation() {
  // With no stats block there is nothing to animate, so the new values are shown at once.
  if (!itemStats_) {
    UpdateUI();
    return;
  }
  const engine::Ref<ItemUpgradePanel> self(this);
  engine::Transform& stats = itemStats_->transform();
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(stats, 1.5f, 0.25f));
  sequence->Append(engine::Tweens::Scale(stats, 1.0f, 0.1f));
  // Appended after both scalings, so the old numbers stay while the block grows to 1.5 and returns
  // to 1, and the new ones appear with the sound. The Ref covers a panel destroyed in between.
  sequence->AppendCallback([self] {
    if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("itemStatChange");
    if (ItemUpgradePanel* panel = self.get()) panel->UpdateUI();
  });
  sequence->SetLink(*this);
}

void ItemUpgradePanel::UpdateUI() {
  const ItemsController* store = ItemsController::Get();
  itemData_ = store ? store->GetItemData(itemID_) : nullptr;
  if (!itemData_) return;
  const core::Item& item = *itemData_->itemConfig;
  const int L = store->GetItemLevel(itemID_);
  // isMaxLevel_ is not recomputed here. It still holds the last preview's result, which already
  // included the points that have now been stored.
  SetProgress(store->GetCurrentLevelExperience(*itemData_), isMaxLevel_ ? 0 : item.GetNextLevelExperience(L));
  if (itemLevelText_) itemLevelText_->set_text(std::to_string(L + 1) + Localization::Translate("tkLvl"));
  if (itemAddLevelText_) itemAddLevelText_->set_text("");
  if (addResourceText_) addResourceText_->set_text("");
  if (upgradeButton_) upgradeButton_->SetActive(false);
  if (itemStats_) itemStats_->UpdateStats(*itemData_, L, 0);
  // Shows what the store has left after the spending.
  if (ItemsBreakdownList* list = itemsBreakdownList_.get()) list->UpdateResourceSlot(store->GetItemResource());
}

}  // namespace items
