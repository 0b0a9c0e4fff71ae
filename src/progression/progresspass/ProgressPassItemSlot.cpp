/*
 * Shows an item reward with its count and grants it to the owned items. Everything is read from
 * the slot's current reward, so no item is cached here. ShowReward and Grant need a reward to be
 * set, while the info click checks for one.
 */
#include "src/progression/progresspass/ProgressPassItemSlot.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/Items.h"
#include "src/items/info/ItemInfoEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"

namespace progression {

void ProgressPassItemSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassItemSlot;
  ProgressPassRewardSlot::BindWidgets(t);
  BindInfoButton(t);
  BindGlow(t);
  t.Widget("content/itemBg", &S::itemBg_);
  t.Widget("content/itemIcon", &S::itemIcon_);
  t.Widget("content/countText", &S::countText_);
}

void ProgressPassItemSlot::ShowReward() {
  const core::ProgressReward& shown = *reward();
  // The count is written before the item check, so a reward that names no item still shows its
  // number, such as a small x and 5.
  SetText(countText_, "<size=40>x</size>" + std::to_string(shown.itemsCount));
  if (!shown.item) return;
  if (itemIcon_) itemIcon_->set_sprite(shown.item->icon);
  if (itemBg_) itemBg_->set_sprite(items::Items::GetItemBgForProgressPass(shown.item->itemQuality));
}

bool ProgressPassItemSlot::Grant() {
  const core::ProgressReward& granted = *reward();
  // Without an item there is no ID to add, so the grant is logged and reported as failed, and no
  // event goes out.
  if (!granted.item) {
    engine::Log::Error("Progress pass: item reward " + std::to_string(granted.ID) + " names no item");
    return false;
  }
  // The items are added first, so listeners to the event are told of a grant already made.
  items::Items::AddItem(granted.item->ID, granted.itemsCount);
  core::GlobalEventManager::Get().GetEvent<shop::OnGotItemEvent>().Publish({granted.item, granted.itemsCount});
  return true;
}

void ProgressPassItemSlot::OnInfoClick() {
  if (!reward() || !reward()->item) return;
  core::GlobalEventManager::Get().GetEvent<items::OnItemInfoClickEvent>().Publish({reward()->item, reward()->itemsCount});
}

}  // namespace progression
