/*
 * Looks up one item by the name of the slot's own object and shows its icon and background; a
 * press publishes that item for the info view. The lookup runs once, in Awake, and a failed one
 * hides the object and leaves item_ null, which the click handler checks.
 */
#include "src/progression/progresspass/ProgressPassNewItemSlot.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/info/ItemInfoEvents.h"

namespace progression {

void ProgressPassNewItemSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassNewItemSlot;
  t.Click("infoButton", &S::OnInfoClick);
  // The button's own image doubles as the item's background, so one path serves both the press and
  // the picture.
  t.Widget("infoButton", &S::itemBg_);
  t.Widget("infoButton/itemImage", &S::itemImage_);
}

void ProgressPassNewItemSlot::Awake() {
  item_ = core::ItemsMap::Get().GetByName(gameObject().name());
  if (!item_) {
    engine::Log::Error("Progress pass: the world's item slot names no item \"" + gameObject().name() + "\"");
    gameObject().SetActive(false);
    return;
  }
  if (itemImage_) itemImage_->set_sprite(item_->icon);
  if (itemBg_) itemBg_->set_sprite(item_->GetBackGround());
}

void ProgressPassNewItemSlot::OnInfoClick() {
  if (item_) core::GlobalEventManager::Get().GetEvent<items::OnItemInfoClickEvent>().Publish({item_, 1});
}

}  // namespace progression
