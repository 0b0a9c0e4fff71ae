/*
 * Shows one received item on a card when OnGotItemEvent arrives and keeps the close button off
 * until OnGotItemAnimationEnd. Closing hides the panel and its card, then runs the follow-up held
 * in the static onFinish. That slot is shared by the whole class, so a later assignment replaces
 * one that has not run yet.
 */
#include "src/shop/chests/GotItemPanel.h"

#include <utility>

#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/shop/chests/ChestItemInfo.h"
#include "src/shop/chests/ChestOpeningEvents.h"

namespace shop {

std::function<void()> GotItemPanel::onFinish;

void GotItemPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &GotItemPanel::group_);
  t.Widget("itemInfo", &GotItemPanel::itemInfo_);
  t.Widget("closeButton", &GotItemPanel::closeButton_);
  t.Click("closeButton", &GotItemPanel::Hide);
}

void GotItemPanel::Awake() {
  if (itemInfo_) itemInfo_->set_isForGetItemPanel(true);
  // Hidden through its canvas group, so the panel can still receive the events subscribed to
  // below.
  if (group_) group_->SetShown(false);
  subs_.Add<OnGotItemEvent>(this, &GotItemPanel::OnGotItem);
  subs_.Add<OnGotItemAnimationEnd>(this, &GotItemPanel::OnAnimationEnd);
}

bool GotItemPanel::shown() const { return group_ && group_->shown(); }

bool GotItemPanel::closeEnabled() const { return closeButton_ && closeButton_->interactable(); }

void GotItemPanel::OnGotItem(const GotItem& got) {
  if (!got.item) return;
  // Closing now would run onFinish before the item's animation has ended.
  if (closeButton_) closeButton_->set_interactable(false);
  if (ChestItemInfo* card = itemInfo_.get()) {
    card->SetCount(got.count);
    card->SetIcon(got.item->icon);
    card->SetName(engine::Localization::Translate(got.item->name));
    card->SetType(core::Item::GetTypeName(got.item->itemType));
    card->SetItem(*got.item);
    card->Show();
  }
  Show();
}

void GotItemPanel::OnAnimationEnd() {
  if (closeButton_) closeButton_->set_interactable(true);
}

void GotItemPanel::Show() {
  if (group_) group_->SetShown(true);
}

void GotItemPanel::Hide() {
  if (group_) group_->SetShown(false);
  if (itemInfo_) itemInfo_->Hide();
  if (onFinish) {
    // Moved out and cleared before the call, so a follow-up that sets a new onFinish does not have
    // it wiped, and a nested Hide does not run the old one again.
    std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    finish();
  }
}

}  // namespace shop
