/*
 * Fills one tile's frame, icon and level from an owned item and moves the tile between parents in
 * the hierarchy. Awake makes sure an ItemSlot sits on the same object, and SetItem and OnClick
 * depend on it, so Awake must have run before either. The Play methods end in MoveTo, so a change
 * there affects equipping, removing and the ring choice together.
 */
#include "src/items/InventoryTile.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemsController.h"

namespace items {
namespace {

engine::Color QualityColor(core::ItemQuality quality) {
  switch (quality) {
    case core::ItemQuality::rare: return engine::Color(0.25f, 0.45f, 0.85f, 1);
    case core::ItemQuality::epic: return engine::Color(0.55f, 0.3f, 0.8f, 1);
    case core::ItemQuality::gold: return engine::Color(0.85f, 0.65f, 0.2f, 1);
    case core::ItemQuality::legendary: return engine::Color(0.85f, 0.35f, 0.2f, 1);
    // Any quality without its own case gets this grey.
    default: return engine::Color(0.45f, 0.5f, 0.55f, 1);
  }
}

}  // namespace

void InventoryTile::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &InventoryTile::group_);
  t.Widget("", &InventoryTile::frame_);
  t.Widget("icon", &InventoryTile::icon_);
  t.Widget("lvl", &InventoryTile::lvl_);
  t.Widget("newMark", &InventoryTile::newMark_);
  t.Click("", &InventoryTile::OnClick);
}

InventoryTile* InventoryTile::Of(const ItemSlot* slot) {
  return slot ? slot->gameObject().GetComponent<InventoryTile>() : nullptr;
}

void InventoryTile::Awake() {
  slot_ = gameObject().GetComponent<ItemSlot>();
  if (!slot_) slot_ = &gameObject().AddComponent<ItemSlot>();
  list_ = transform().parent();
}

void InventoryTile::SetItem(const core::Item& item, int level, int id) {
  // Filled only while unset, so setting an item on a tile that is already equipped does not
  // replace the list it returns to.
  if (!list_) list_ = transform().parent();
  // Only the address is kept, so the item must outlive its use through this tile.
  item_ = &item;
  level_ = level;
  id_ = id;
  slot_->set_itemName(item.name);
  if (frame_) frame_->set_color(QualityColor(item.itemQuality));
  if (icon_) icon_->set_sprite(item.icon);
  // Levels count from zero internally and from one on screen: level 0 is shown as 1.
  if (lvl_) lvl_->set_text(engine::Localization::Translate("tkLvl") + " " + std::to_string(level + 1));
}

void InventoryTile::UpdateNewItems() {
  const ItemsController* owned = ItemsController::Get();
  if (newMark_) newMark_->SetActive(owned && owned->IsNewItem(id_));
}

void InventoryTile::SetActive(bool active) {
  if (!group_) return;
  group_->set_interactable(active);
  group_->set_blocksRaycasts(active);
}

// Reads back the raycast flag that SetActive writes; a tile without a group counts as inactive.
bool InventoryTile::active() const { return group_ && group_->blocksRaycasts(); }

void InventoryTile::MoveTo(engine::Transform& parent, int siblingIndex) {
  transform().SetParent(&parent, false);
  // A negative index skips this step and leaves the order that SetParent gave; only a cancelled
  // ring choice passes an index of its own.
  if (siblingIndex >= 0) transform().SetSiblingIndex(siblingIndex);
  // Resets the offset so the tile sits at its anchor under the new parent and not where its old
  // place had it.
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->set_anchoredPosition({0, 0});
}

void InventoryTile::PlayEquipAnimation(engine::Transform& place) { MoveTo(place, -1); }

void InventoryTile::PlayRemoveAnimation() {
  if (list_) MoveTo(*list_, -1);
}

void InventoryTile::PlayChooseSlotAnimation(engine::Transform& waitingPlace) { MoveTo(waitingPlace, -1); }

void InventoryTile::PlayCancelChooseAnimation(engine::Transform& parent, int siblingIndex) {
  MoveTo(parent, siblingIndex);
}

void InventoryTile::OnClick() { slot_->OnClick(); }

}  // namespace items
