/*
 * Counts charges between 0 and the description's value. ItemController passes each pickup of this
 * hero to every subscribed vessel in turn, and a flag on the controller lets one vessel at most
 * take it. Each change of the count is followed by ShowIcon.
 */
#include "src/items/usable/VesselOfLifeController.h"

#include <utility>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/VesselOfLifeDescription.h"
#include "src/hud/HUDManager.h"
#include "src/items/InventoryController.h"
#include "src/items/usable/ItemController.h"

namespace items {

void VesselOfLifeController::SetItemDescription(const ItemDescription* itemDescription) {
  itemDescription_ = dynamic_cast<const VesselOfLifeDescription*>(itemDescription);
}

void VesselOfLifeController::Run() {
  itemController_ = GetComponent<ItemController>();
  if (itemController_) {
    handler_ = itemController_->onPickUpForVesselOfLife().Subscribe([this](const effects::GameEffect* effect) { OnPickUp(effect); });
  }
}

void VesselOfLifeController::OnPickUp(const effects::GameEffect* effect) {
  // The effect is compared by address, so it must be the very object the description points to.
  if (!itemDescription_ || !effect || effect != itemDescription_->hearRuneEffect) return;
  if (itemController_->isVesselOfLifeApplied()) return;
  // A full vessel leaves the flag down, so another vessel may still take the rune. At a capacity
  // of 3, the count goes from 2 to 3 and the next rune brings the hint.
  if (curVesselVal_ >= itemDescription_->value) {
    if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
      hud->ShowHintText(engine::Format(engine::Localization::Translate(kFullHint), itemDescription_->value));
    }
    return;
  }
  ++curVesselVal_;
  ShowIcon();
  itemController_->set_isVesselOfLifeApplied(true);
}

void VesselOfLifeController::Use() {
  if (!itemDescription_ || curVesselVal_ <= 0) return;
  // Without an effect set, the charge is spent all the same.
  if (itemDescription_->gameEffect) itemDescription_->gameEffect->Apply(gameObject(), nullptr, nullptr, {});
  --curVesselVal_;
  ShowIcon();
}

// The count is the index into the icons: 0 is the empty vessel, so a capacity of 3 needs four
// icons. Past the end of the list the old icon stays. Callers must have checked itemDescription_,
// which is read here without a test.
void VesselOfLifeController::ShowIcon() {
  InventoryController* inventory = InventoryController::Get();
  const auto& icons = itemDescription_->icons;
  if (inventory && inventoryItem_ && curVesselVal_ < static_cast<int>(icons.size())) {
    inventory->UpdateInventoryItemIcon(*inventoryItem_, icons[static_cast<std::size_t>(curVesselVal_)]);
  }
}

void VesselOfLifeController::Unhook() {
  if (itemController_ && handler_) itemController_->onPickUpForVesselOfLife().Unsubscribe(handler_);
  handler_ = 0;
  engine::Destroy(*this);
}

}  // namespace items
