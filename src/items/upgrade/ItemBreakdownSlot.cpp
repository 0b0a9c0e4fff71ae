/*
 * Presents one owned item as a tile and turns taps into signed experience amounts on the event
 * bus. Set must come first, since a tap without an item is ignored. ItemUpgradePanel sums the
 * published amounts, and its maximum state decides in return whether another tile may be selected.
 */
#include "src/items/upgrade/ItemBreakdownSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemData.h"
#include "src/items/ItemsController.h"
#include "src/items/upgrade/ItemUpgradeEvents.h"
#include "src/items/upgrade/ItemUpgradePanel.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"

namespace items {

void ItemBreakdownSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("bg", &ItemBreakdownSlot::bg_);
  t.Widget("icon", &ItemBreakdownSlot::icon_);
  t.Widget("levelText", &ItemBreakdownSlot::levelText_);
  t.Widget("selectSlotPanel", &ItemBreakdownSlot::selectSlotPanel_);
  t.Click("selectSlotButton", &ItemBreakdownSlot::OnSelectSlotButtonClick);
}

void ItemBreakdownSlot::Set(ItemData& itemData) {
  itemData_ = &itemData;
  // The item needs a definition, which is dereferenced unchecked. The selection flag is not
  // touched, so call this on a tile that is not selected.
  const core::Item& item = *itemData.itemConfig;
  if (bg_ && item.itemsQualityData) bg_->set_sprite(item.GetBackGround());
  if (icon_) icon_->set_sprite(item.icon);
  // Levels count from 0 and are shown from 1, so an item without a progress list shows as level 1.
  const int level = item.progress ? item.GetLevel(itemData.experience) : 0;
  if (levelText_) levelText_->set_text(std::to_string(level + 1) + engine::Localization::Translate("tkLvl"));
  if (selectSlotPanel_) selectSlotPanel_->SetActive(false);
  if (engine::Transform* tip = engine::Layouts::Find(&gameObject(), "tutorialTip")) tutorialTip_ = &tip->gameObject();
}

void ItemBreakdownSlot::OnSelectSlotButtonClick() {
  if (!itemData_) return;
  // While the tutorial runs, only a tile with a tip reacts, and only to being selected; a second
  // tap cannot undo it.
  if (ItemUpgradeTutorial::isRun()) {
    if (!tutorialTip_ || isSelected_) return;
    tutorialTip_->SetActive(false);
  }
  const ItemUpgradePanel* panel = ItemUpgradePanel::Get();
  // The maximum blocks selecting only, so a selected tile can still be released.
  if (!isSelected_ && panel && panel->IsMaxLevel()) return;
  isSelected_ = !isSelected_;
  if (selectSlotPanel_) selectSlotPanel_->SetActive(isSelected_);
  const ItemsController* store = ItemsController::Get();
  const int experience = store ? store->GetExperienceForBreakdown(itemData_->id) : 0;
  // The panel adds these amounts up, so select and deselect must cancel out: +120 followed by -120
  // returns to the former sum. That holds only while the store gives the same experience for both
  // taps.
  core::GlobalEventManager::Get().GetEvent<OnItemBreakdownSlotClick>().Publish(isSelected_ ? experience : -experience);
}

}  // namespace items
