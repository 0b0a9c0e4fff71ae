/*
 * Places a small menu over the clicked tile and mirrors that tile's level, progress and upgrade
 * state. The tile is remembered in itemSlot_, which the later refreshes and the equip action read.
 * Refreshes go through a one-frame wait before the menu is moved and redrawn, and visibility is
 * switched only through the canvas group.
 */
#include "src/items/ItemSlotMenu.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemSlot.h"

namespace items {

void ItemSlotMenu::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ItemSlotMenu::canvasGroup_);
  t.Widget("infoButton", &ItemSlotMenu::infoButton_);
  t.Widget("upgradeButton", &ItemSlotMenu::upgradeButton_);
  t.Widget("icon", &ItemSlotMenu::icon_);
  t.Widget("itemTypeIcon", &ItemSlotMenu::itemTypeIcon_);
  t.Widget("progressBar", &ItemSlotMenu::progressBar_);
  t.Widget("fullProgressBar", &ItemSlotMenu::fullProgressBar_);
  t.Widget("progress", &ItemSlotMenu::progress_);
  t.Widget("levelUpArrow", &ItemSlotMenu::levelUpArrow_);
  t.Widget("level", &ItemSlotMenu::level_);
  t.Click("infoButton", &ItemSlotMenu::OpenItemInfo);
  t.Click("equipButton", &ItemSlotMenu::OnEquip);
}

void ItemSlotMenu::Awake() { Hide(); }

void ItemSlotMenu::Show() {
  if (canvasGroup_) canvasGroup_->SetShown(true);
}

void ItemSlotMenu::Hide() {
  if (canvasGroup_) canvasGroup_->SetShown(false);
}

// The tile is remembered even when the menu hides, so a later refresh judges the newest click and
// not an earlier tile.
void ItemSlotMenu::OnSlotClick(ItemSlot* slot) {
  itemSlot_ = slot;
  if (!slot || slot->IsEquiped()) {
    Hide();
    return;
  }
  transform().set_position(slot->transform().position());
  UpdateMenu();
  Show();
}

// Can hide the menu but never shows it: a refresh of a closed menu leaves it closed.
void ItemSlotMenu::UpdateMenu() {
  ItemSlot* slot = itemSlot_.get();
  if (!slot || slot->IsEquiped() || !slot->GetItem()) {
    Hide();
    return;
  }
  // One flag drives both pairs: at 5/5 copies the upgrade button, full bar and arrow show, while
  // below that the info button and partial bar do.
  const bool full = slot->CanUpgrade();
  if (infoButton_) infoButton_->SetActive(!full);
  if (upgradeButton_) upgradeButton_->SetActive(full);
  if (icon_) icon_->set_sprite(slot->GetItem()->icon);
  if (itemTypeIcon_) itemTypeIcon_->set_sprite(slot->GetItem()->typeIcon);
  if (level_) level_->set_text(std::to_string(slot->GetLevelForUI()));
  if (progressBar_) {
    progressBar_->set_fillAmount(slot->GetFillAmount());
    progressBar_->gameObject().SetActive(!full);
  }
  if (progress_) progress_->set_text(slot->GetProgressText());
  if (fullProgressBar_) fullProgressBar_->gameObject().SetActive(full);
  if (levelUpArrow_) levelUpArrow_->SetActive(full);
}

void ItemSlotMenu::OnItemMenuUpdate(ItemSlot* slot) {
  itemSlot_ = slot;
  StartCoroutine(UpdateNextFrame());
}

void ItemSlotMenu::OnItemsCountChange() { StartCoroutine(UpdateNextFrame()); }

// The position is taken after the wait, so a tile moved during the current frame is followed to
// its new place. The slot is read after it as well: if two updates come in one frame, both use the
// slot set last.
engine::Routine ItemSlotMenu::UpdateNextFrame() {
  co_await engine::NextFrame{};
  if (ItemSlot* slot = itemSlot_.get()) transform().set_position(slot->transform().position());
  UpdateMenu();
}

void ItemSlotMenu::OnEquip() {
  // Hide leaves itemSlot_ as it is, so the event below still carries the tile.
  Hide();
  core::GlobalEventManager::Get().GetEvent<OnItemEquipEvent>().Publish({itemSlot_.get(), "", true});
}

}  // namespace items
