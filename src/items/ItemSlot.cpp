/*
 * Shows one item as a tile and moves it between the inventory list, the equipment places and the
 * ring choice. SetItem comes first, since the item, its level and the copy count together pick the
 * progress entry that decides the labels, the fill and whether an upgrade is possible. Count
 * changes arrive through ItemsChangeEvent and end in UpdateLabels, while clicks leave as
 * OnItemSlotClick. The animations reparent the tile around a tween, so its parent, its sibling
 * order and isEquiped_ change at different moments of a move.
 */
#include "src/items/ItemSlot.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemProgressList.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/Inventory.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemSlotEvents.h"
#include "src/items/ItemsController.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Gold.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"

namespace items {

void ItemSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ItemSlot::canvasGroup_);
  t.Widget("content", &ItemSlot::contentRectTransform_);
  t.Widget("content/frame", &ItemSlot::frame_);
  t.Widget("content/bg", &ItemSlot::bg_);
  t.Widget("content/icon", &ItemSlot::icon_);
  t.Widget("content/itemTypeIcon", &ItemSlot::itemTypeIcon_);
  t.Widget("content/level", &ItemSlot::level_);
  t.Widget("content/progressBar", &ItemSlot::progressBar_);
  t.Widget("content/fullProgressBar", &ItemSlot::fullProgressBar_);
  t.Widget("content/progress", &ItemSlot::progress_);
  t.Widget("content/newItemSign", &ItemSlot::newItemSign_);
  t.Widget("content/newItemSign", &ItemSlot::newItemSlotAnim_);
  t.Click("content/openItemInfoButton", &ItemSlot::OnClick);
}

void ItemSlot::Awake() {
  // Both bars start in the "not full" state; UpdateLabels later shows one of them at a time.
  if (fullProgressBar_) fullProgressBar_->gameObject().SetActive(false);
  if (progressBar_) progressBar_->gameObject().SetActive(true);
  subs_.Add<ItemsChangeEvent>(this, &ItemSlot::OnItemsChange);
  subs_.Add<shop::OnChestGoldGettedEvent>(this, &ItemSlot::OnChestGoldGetted);
}

// Only the item's address is kept, so the item must outlive the tile. The copy count is not
// touched here: the labels are drawn with whatever count is already stored, 0 on a fresh tile.
void ItemSlot::SetItem(const core::Item& item, int level, engine::Transform* inventoryContent) {
  item_ = &item;
  itemName_ = item.name;
  itemLevel_ = level;
  inventoryContent_ = inventoryContent;
  if (icon_) icon_->set_sprite(item.icon);
  if (bg_ && item.itemsQualityData) bg_->set_sprite(item.GetBackGround());
  if (itemTypeIcon_) itemTypeIcon_->set_sprite(item.typeIcon);
  if (inventoryContent_) KeepPlaceholdersLast();
  UpdateLabels();
}

// With an entry asking for 5 copies, going from 4 to 5 publishes the event and going from 5 to 6
// does not. A tile without an inventory container only stores the count: it neither publishes nor
// redraws.
void ItemSlot::SetItemsCount(int count) {
  if (!inventoryContent_) {
    itemsCount_ = count;
    return;
  }
  // Must be read before the count is overwritten, or the change to upgradable could not be seen.
  const bool could = CanUpgrade();
  itemsCount_ = count;
  if (!could && CanUpgrade()) core::GlobalEventManager::Get().GetEvent<AddCanUpgradeItemEvent>().Publish();
  UpdateLabels();
}

// Publishes nothing, so loading counts that are already high enough does not announce new
// upgrades.
void ItemSlot::SetItemsCountOnLoad(int count) {
  itemsCount_ = count;
  if (inventoryContent_) UpdateLabels();
}

// The entry at index itemLevel_ describes the step to the next level. Null means there is no such
// step, and callers rely on that instead of testing the level themselves.
const core::ItemProgressData* ItemSlot::CurrentEntry() const {
  if (!item_ || !item_->progress || IsMaxLevel()) return nullptr;
  return &item_->progress->Item(itemLevel_);
}

// With 3 entries, levels 0 to 2 can still rise and level 3 is the maximum. A missing item or
// progress table counts as the maximum too, which keeps CurrentEntry from indexing past the table.
bool ItemSlot::IsMaxLevel() const { return !item_ || !item_->progress || itemLevel_ >= item_->progress->Count(); }

bool ItemSlot::CanUpgrade() const {
  const core::ItemProgressData* entry = CurrentEntry();
  return entry && itemsCount_ >= entry->itemsCount;
}

// Looks at gold alone; the copies are CanUpgrade's part, and CanBuyAndUpgrade joins the two.
bool ItemSlot::CanBuy() const {
  const core::ItemProgressData* entry = CurrentEntry();
  return entry && shop::Gold::GetCurrentGold() >= entry->GetRealPrice(item_->itemQuality);
}

std::string ItemSlot::GetProgressText() const {
  const core::ItemProgressData* entry = CurrentEntry();
  if (!entry) return engine::Localization::Translate("tkItemMaxLevel");
  return std::to_string(itemsCount_) + "/" + std::to_string(entry->itemsCount);
}

// 3 copies of 4 give 0.75. More copies than needed give a value above 1, but UpdateLabels hides
// this bar by then.
float ItemSlot::GetFillAmount() const {
  const core::ItemProgressData* entry = CurrentEntry();
  if (!entry) return 1;
  // An entry that asks for no copies is never filled by them.
  if (entry->itemsCount <= 0) return 0;
  return static_cast<float>(itemsCount_) / static_cast<float>(entry->itemsCount);
}

bool ItemSlot::IsNewItem() const {
  const ItemsController* store = ItemsController::Get();
  return store && store->IsNewItem(id_);
}

// The early return keeps the store from being written when the mark is already cleared, and also
// covers a missing store.
void ItemSlot::SetAsNotNewItem() {
  if (!IsNewItem()) return;
  ItemsController::Get()->SetItemNotNew(id_);
  if (newItemSign_) newItemSign_->SetActive(false);
}

void ItemSlot::UpdateNewItems() {
  // The pulse runs while its object is active.
  if (newItemSign_) newItemSign_->SetActive(IsNewItem());
}

// Only raycasts are switched; the tile stays visible and its object stays active.
void ItemSlot::SetActive(bool active) {
  if (canvasGroup_) canvasGroup_->set_blocksRaycasts(active);
}

void ItemSlot::UpdateLabels() {
  if (level_) {
    level_->set_text("<size=" + std::to_string(levelNumTextSize_) + "> " + std::to_string(itemLevel_ + 1) + "</size> " +
                     engine::Localization::Translate("tkLvl"));
  }
  if (progress_) progress_->set_text(GetProgressText());
  if (progressBar_) progressBar_->set_fillAmount(GetFillAmount());
  // The two bars exclude each other: at 5/5 the partial bar goes and the full one appears. At the
  // maximum level CanUpgrade is false, so the partial bar stays, filled to 1.
  const bool full = CanUpgrade();
  if (progressBar_) progressBar_->gameObject().SetActive(!full);
  if (fullProgressBar_) fullProgressBar_->gameObject().SetActive(full);
}

// The mark is cleared after Publish returns, so a handler run inside it can still see the item as
// new.
void ItemSlot::OnClick() {
  core::GlobalEventManager::Get().GetEvent<OnItemSlotClick>().Publish(this);
  SetAsNotNewItem();
}

// Tiles are matched by nameID and itemType, not by id, so all tiles of the same item take the
// count. The null check also drops the "every tile was refreshed" form, whose count of -1 must not
// be stored.
void ItemSlot::OnItemsChange(ItemsChangeEventArgs args) {
  if (!args.slot || !item_ || !args.slot->item_) return;
  if (args.slot->item_->nameID != item_->nameID || args.slot->item_->itemType != item_->itemType) return;
  SetItemsCount(args.count);
}

void ItemSlot::OnChestGoldGetted() {
  if (item_) UpdateLabels();
}

void ItemSlot::OnUpgradeItem(ItemSlot* /*slot*/) {
  if (item_) UpdateLabels();
}

void ItemSlot::SetDecorShown(bool shown) {
  if (frame_) frame_->gameObject().SetActive(shown);
  if (itemTypeIcon_) itemTypeIcon_->gameObject().SetActive(shown);
}

// The order of the calls matters: the next free slot goes last first, then the empty ones go
// behind it, leaving items, next slot, empty slots.
void ItemSlot::KeepPlaceholdersLast() {
  if (engine::Transform* next = Inventory::nextSlot().get()) next->SetAsLastSibling();
  for (const engine::Ref<engine::Transform>& empty : Inventory::emptySlots()) {
    if (empty) empty->SetAsLastSibling();
  }
}

namespace {

void CentreTileAnchors(engine::Transform& tile) {
  // Changing anchors can shift a rect, so the world position is saved first and written back
  // afterwards; the tween then starts where the tile was seen.
  const engine::Vector3 world = tile.position();
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&tile)) {
    rect->set_anchorMin({0.5f, 0.5f});
    rect->set_anchorMax({0.5f, 0.5f});
  }
  tile.set_position(world);
}

}  // namespace

void ItemSlot::PlayEquipAnimation(engine::Transform& place, engine::Transform& slotsPanel) {
  SetDecorShown(false);
  transform().SetParent(&slotsPanel, true);
  CentreTileAnchors(transform());
  if (contentRectTransform_) engine::Tweens::Scale(*contentRectTransform_, equipScale_, mooveTime_);
  engine::Tweens::Move(transform(), place.position(), mooveTime_);
  transform().SetAsLastSibling();
  // Set when the move starts, not when it ends, so the tile counts as equipped while still in
  // flight.
  isEquiped_ = true;
}

void ItemSlot::PlayRemoveAnimation() { StartCoroutine(ReturnToInventory()); }

// The target is read one frame after the call, not at the call itself. The tile keeps its old
// parent during the flight and joins the list only when the tween time is over; isEquiped_ stays
// true until then.
engine::Routine ItemSlot::ReturnToInventory() {
  co_await engine::NextFrame{};
  SetDecorShown(true);
  if (contentRectTransform_) engine::Tweens::Scale(*contentRectTransform_, 1.0f, mooveTime_);
  if (engine::Transform* next = Inventory::nextSlot().get()) engine::Tweens::Move(transform(), next->position(), mooveTime_);
  co_await engine::WaitForSeconds{mooveTime_};
  if (inventoryContent_) transform().SetParent(inventoryContent_.get(), true);
  // The tile has just joined the list, so the placeholders must be moved behind it again.
  KeepPlaceholdersLast();
  isEquiped_ = false;
}

// Unlike PlayEquipAnimation, this neither scales the content nor sets isEquiped_: choosing a place
// is not yet equipping.
void ItemSlot::PlayChooseSlotAnimation(engine::Transform& parent) {
  SetDecorShown(false);
  transform().SetParent(&parent, true);
  CentreTileAnchors(transform());
  engine::Tweens::Move(transform(), parent.position(), mooveTime_);
}

// The caller supplies the position and sibling index to return to. The decor is back at once, but
// the parent changes only after mooveTime_.
void ItemSlot::PlayCancelChooseAnimation(engine::Vector3 position, int siblingIndex) {
  SetDecorShown(true);
  engine::Tweens::Move(transform(), position, mooveTime_);
  StartCoroutine(SetParentAfter(mooveTime_, siblingIndex));
}

engine::Routine ItemSlot::SetParentAfter(float seconds, int siblingIndex) {
  co_await engine::WaitForSeconds{seconds};
  // Back in the list first: a sibling index counts among the parent's children.
  if (inventoryContent_) transform().SetParent(inventoryContent_.get(), true);
  transform().SetSiblingIndex(siblingIndex);
}

}  // namespace items
