/*
 * Runs the sale of one item from the confirmation to the closing animation. The sell event fills
 * the window and fixes the item id and price; the sell click hands both to the store and, if it
 * accepts, publishes the gold reward and the list changes. The reward's callback then starts
 * FinishSale, which announces the sale and hides the window. A cancel or a refused sale goes
 * through OnCloseClick instead and raises a different event.
 */
#include "src/items/info/SellItemPanel.h"

#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemSellData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemData.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemsController.h"
#include "src/items/info/ItemInfoEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace items {
namespace {
constexpr float kCoinsSpread = 15;
constexpr float kHideDelaySeconds = 0.5f;
}  // namespace

void SellItemPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &SellItemPanel::windowAnimation_);
  t.Widget("Window/Frame/itemBg", &SellItemPanel::itemBg_);
  t.Widget("Window/Frame/itemIcon", &SellItemPanel::itemIcon_);
  t.Widget("Window/Frame/goldPanel/goldCountText", &SellItemPanel::goldCountText_);
  t.Click("Window/Frame/sellButton", &SellItemPanel::OnSellClick);
  t.Click("Window/Frame/closeButton", &SellItemPanel::OnCloseClick);
}

void SellItemPanel::Awake() {
  if (windowAnimation_) windowAnimation_->HideInstantly();
  subs_.Add<OnSellItemButtonClickEvent>(this, &SellItemPanel::OnSellButtonClick);
}

// The state is read from the canvas group on the animated window, so there is no separate flag to
// keep in step. A missing window or group counts as not shown.
bool SellItemPanel::isShown() const {
  const engine::CanvasGroup* group = windowAnimation_ ? windowAnimation_->GetComponent<engine::CanvasGroup>() : nullptr;
  return group && group->shown();
}

void SellItemPanel::OnSellButtonClick(ItemSlot* const& slot) {
  const ItemsController* store = ItemsController::Get();
  const ItemData* itemData = slot && store ? store->GetItemData(slot->GetID()) : nullptr;
  // On a missing slot, store, record or definition the window stays as it was, with the former id
  // and price untouched.
  if (!itemData || !itemData->itemConfig) return;
  const core::Item& item = *itemData->itemConfig;
  // The id is kept rather than the record's pointer, so the store finds the item afresh at the
  // sale.
  itemId_ = itemData->id;
  // The price depends on quality alone and is fixed here, so the amount shown is the amount later
  // passed to SellItem.
  gold_ = core::ItemSellData::Get().GetPrice(item.itemQuality);
  if (itemBg_ && item.itemsQualityData) itemBg_->set_sprite(item.GetBackGround());
  if (itemIcon_) itemIcon_->set_sprite(item.icon);
  if (goldCountText_) goldCountText_->set_text("<size=30>x</size>" + std::to_string(gold_));
  if (windowAnimation_) windowAnimation_->PlayShowAnimation();
}

void SellItemPanel::OnSellClick() {
  ItemsController* store = ItemsController::Get();
  if (itemId_ < 0 || !store) return;
  const int id = itemId_;
  // Cleared before anything else happens, so a second click returns at the test above; the local
  // copy serves the rest of this sale.
  itemId_ = -1;
  if (windowAnimation_) windowAnimation_->SetNotInteracteble();
  if (!store->SellItem(id, gold_)) {
    // Nothing was written: the panel closes as after a cancel.
    OnCloseClick();
    return;
  }
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  shop::GoldRewardArgs reward;
  reward.amount = gold_;
  // The coins start from the price text; without that text the reward carries no starting
  // transform.
  reward.from = goldCountText_ ? &goldCountText_->transform() : nullptr;
  reward.spread = kCoinsSpread;
  // Set because SellItem has already received the gold amount, so the reward should not add it
  // again.
  reward.alreadyStored = true;
  // The callback may run after the panel is gone, so it holds a Ref and tests it instead of
  // capturing this.
  reward.onSpawnEnd = [self = engine::Ref<SellItemPanel>(this)] {
    if (SellItemPanel* panel = self.get()) panel->StartCoroutine(panel->FinishSale());
  };
  bus.GetEvent<shop::OnGoldRewardEventGet>().Publish(reward);
  bus.GetEvent<DeleteItemEvent>().Publish(id);
  bus.GetEvent<OnItemsListChangeEvent>().Publish();
}

engine::Routine SellItemPanel::FinishSale() {
  co_await engine::WaitForSeconds{kHideDelaySeconds};
  // Listeners hear of the sale before the window starts to hide. The hide call carries no
  // callback, so this path does not also publish the cancel event.
  core::GlobalEventManager::Get().GetEvent<OnItemSellEvent>().Publish();
  if (windowAnimation_) windowAnimation_->PlayHideAnimation();
}

void SellItemPanel::OnCloseClick() {
  itemId_ = -1;
  // Without a window animation there is nothing to wait for, and the hide event is not published.
  if (!windowAnimation_) return;
  windowAnimation_->PlayHideAnimation(
      [] { core::GlobalEventManager::Get().GetEvent<OnSellItemPanelHideEvent>().Publish(); });
}

}  // namespace items
