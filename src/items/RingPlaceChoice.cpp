/*
 * Lets the player pick which ring place takes a new ring, or call the choice off.
 * ChooseRingSlotEvent lights up the places and makes EquipRing put the tile aside; a press then
 * publishes either the chosen place or a cancel, and both classes react to that event. The places
 * share one pointer flag per client, so each can tell a press on another place from a press
 * outside them all.
 */
#include "src/items/RingPlaceChoice.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/CharacterWindowEvents.h"
#include "src/items/ItemSlot.h"

namespace items {
namespace {

// Whether the pointer is over some ring place; shared by the places of a client.
struct RingPointer {
  bool isPointerOnSlot = false;
};

bool& IsPointerOnSlot() { return engine::ClientStatic<RingPointer>().isPointerOnSlot; }

// While a finger is down the mouse is not asked, and only the first touch in its starting phase
// counts, so a resting finger does not choose.
bool Pressed() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
  return engine::Input::GetMouseButton(0);
}

}  // namespace

void ChooseCharacterSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("highlight", &ChooseCharacterSlot::canvasGroup_);
  t.Widget("slot", &ChooseCharacterSlot::ringSlot_);
}

void ChooseCharacterSlot::Awake() {
  subs_.Add<ChooseRingSlotEvent>(this, &ChooseCharacterSlot::OnChooseRingSlot);
  subs_.Add<items::OnRingSlotChose>(this, &ChooseCharacterSlot::OnRingSlotChose);
  // One cancel ends the choice for every place.
  subs_.Add<items::OnCancelChooseSlot>(this, &ChooseCharacterSlot::Hide);
  Hide();
}

// The pointer flags are reset before the widget check, so a flag left from one choice cannot
// decide the next.
void ChooseCharacterSlot::Hide() {
  IsPointerOnSlot() = false;
  isPointerOnThatSlot_ = false;
  if (!canvasGroup_) return;
  canvasGroup_->set_alpha(0);
  canvasGroup_->set_interactable(false);
  canvasGroup_->set_blocksRaycasts(false);
}

void ChooseCharacterSlot::Show() {
  if (!canvasGroup_) return;
  canvasGroup_->set_alpha(1);
  canvasGroup_->set_interactable(true);
  canvasGroup_->set_blocksRaycasts(true);
}

bool ChooseCharacterSlot::isShown() const { return canvasGroup_ && canvasGroup_->alpha() != 0; }

void ChooseCharacterSlot::OnChooseRingSlot(ItemSlot* slot) {
  itemSlot_ = slot;
  Show();
}

void ChooseCharacterSlot::OnPointerEnter(engine::PointerEventData&) {
  IsPointerOnSlot() = true;
  isPointerOnThatSlot_ = true;
}

void ChooseCharacterSlot::OnPointerExit(engine::PointerEventData&) {
  IsPointerOnSlot() = false;
  isPointerOnThatSlot_ = false;
}

void ChooseCharacterSlot::Update() {
  if (!isShown() || !Pressed()) return;
  auto& bus = core::GlobalEventManager::Get();
  // Three cases: over no place, the choice is cancelled; over this place, it is chosen; over
  // another place, nothing happens here, because that place's own Update publishes the choice.
  if (!IsPointerOnSlot()) {
    bus.GetEvent<items::OnCancelChooseSlot>().Publish();
  } else if (isPointerOnThatSlot_) {
    bus.GetEvent<items::OnRingSlotChose>().Publish(OnRingSlotChoseArgs{ringSlot_.get(), itemSlot_.get()});
  }
}

void EquipRing::BindWidgets(engine::WidgetTable& t) { t.Widget("ringPlace", &EquipRing::ringPlace_); }

void EquipRing::Awake() {
  subs_.Add<ChooseRingSlotEvent>(this, &EquipRing::OnChooseRingSlot);
  subs_.Add<items::OnRingSlotChose>(this, &EquipRing::OnRingSlotChose);
  subs_.Add<items::OnCancelChooseSlot>(this, &EquipRing::OnCancelChooseSlot);
}

void EquipRing::OnChooseRingSlot(ItemSlot* slot) {
  tile_ = slot;
  if (!slot) return;
  // Position and sibling index are read before the animation starts, as the cancel needs the
  // values from before the move.
  startPosition_ = slot->transform().position();
  siblingIndex_ = slot->transform().GetSiblingIndex();
  slot->SetActive(false);
  if (ringPlace_) slot->PlayChooseSlotAnimation(*ringPlace_);
}

void EquipRing::OnRingSlotChose(const OnRingSlotChoseArgs& args) {
  if (args.slot) args.slot->SetActive(true);
}

void EquipRing::OnCancelChooseSlot() {
  ItemSlot* tile = tile_.get();
  // No tile is held when the choice began with a null slot or the tile is gone, so there is
  // nothing to put back.
  if (!tile) return;
  tile->PlayCancelChooseAnimation(startPosition_, siblingIndex_);
  tile->SetActive(true);
}

}  // namespace items
