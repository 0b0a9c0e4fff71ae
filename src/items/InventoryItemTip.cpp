/*
 * Start reads the stored tutorial flag once: nonzero deactivates the object, zero finds or adds
 * the animation, subscribes to the two events and starts the move into the list. From then on only
 * those events drive the tip.
 */
#include "src/items/InventoryItemTip.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/items/Inventory.h"
#include "src/items/ItemEvents.h"
#include "src/ui/widgets/TutorialTipAnimation.h"

namespace items {

void InventoryItemTip::Start() {
  if (backend::NetworkPrefs::GetInt(kTutorialSeen) != 0) {
    gameObject().SetActive(false);
    return;
  }
  tipAnimation_ = gameObject().GetComponent<ui::TutorialTipAnimation>();
  if (!tipAnimation_) tipAnimation_ = &gameObject().AddComponent<ui::TutorialTipAnimation>();
  subs_.Add<CharacterButtonClickEvent>(this, &InventoryItemTip::OnCharacterButtonClick);
  subs_.Add<items::OnItemSlotClick>(this, &InventoryItemTip::OnItemSlotClick);
  StartCoroutine(MoveOverTheList());
}

void InventoryItemTip::OnCharacterButtonClick() {
  if (tipAnimation_) tipAnimation_->PlayAppearAnimation();
}

void InventoryItemTip::OnItemSlotClick(ItemSlot*) { gameObject().SetActive(false); }

engine::Routine InventoryItemTip::MoveOverTheList() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // The inventory is looked up only after two frames have passed; if there is none, the tip keeps
  // its present parent.
  if (Inventory* inventory = Inventory::Get()) {
    transform().SetParent(&inventory->transform(), false);
    transform().SetAsLastSibling();
  }
}

}  // namespace items
