/*
 * Opens on the info button's event and shows the pass's gold items in the authored slots, marking
 * those the player owns. Slots are gathered once on waking, in child order, but pictures and marks
 * are set anew at each showing, so items won since then appear as owned.
 */
#include "src/progression/battlepass/GoldItemsCollectionPanel.h"

#include <cstddef>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/items/ItemsController.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/progression/battlepass/GoldItemSlot.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace progression {

void GoldItemsCollectionPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &GoldItemsCollectionPanel::windowAnimation_);
  t.Widget("Window/Frame/goldItemsSlots", &GoldItemsCollectionPanel::slotsParent_);
  t.Click("Window/Frame/closeButton", &GoldItemsCollectionPanel::Hide);
}

void GoldItemsCollectionPanel::Awake() {
  windowAnimation_->HideInstantly();
  for (int i = 0; i < slotsParent_->childCount(); ++i) {
    if (auto* slot = slotsParent_->GetChild(i).gameObject().GetComponent<GoldItemSlot>()) slots_.emplace_back(slot);
  }
  subs_.Add<OnInfoButtonGoldItemSlotClick>(this, &GoldItemsCollectionPanel::Show);
}

void GoldItemsCollectionPanel::Show() {
  const BattlePassData* data = BattlePassData::Get();
  // Gives the reference below an empty list to bind to when there is no pass data.
  const std::vector<const core::Item*> none;
  const std::vector<const core::Item*>& goldItems = data ? data->goldItems() : none;
  // With no gold items the window stays as it is rather than opening empty.
  if (goldItems.empty()) return;
  const items::ItemsController* owned = items::ItemsController::Get();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // A slot past the authored pool hides.
    slots_[i]->gameObject().SetActive(i < goldItems.size());
    // Must come before the item is indexed. With 5 items and 8 slots, the last 3 slots hide; with
    // more items than slots, the extra items are not shown.
    if (i >= goldItems.size()) continue;
    slots_[i]->icon()->set_sprite(goldItems[i]->icon);
    slots_[i]->itemGotPanel()->SetActive(owned && owned->DoesPlayerHaveItem(*goldItems[i]));
  }
  shown_ = true;
  windowAnimation_->PlayShowAnimation();
}

void GoldItemsCollectionPanel::Hide() {
  shown_ = false;
  windowAnimation_->PlayHideAnimation();
}

}  // namespace progression
