#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace ui {
class TutorialTipAnimation;
}

namespace items {

class ItemSlot;

// The pointer at the hero window's list until the item-upgrade tutorial has been seen: it pops
// in as the window opens and goes at the first tile pressed.
class InventoryItemTip final : public engine::Component {
 public:
  // Written by the upgrade tutorial as it starts.
  static constexpr const char* kTutorialSeen = "isItemUpgradeTutorShow";

  void Start() override;

 private:
  void OnCharacterButtonClick();
  void OnItemSlotClick(ItemSlot*);
  // Drawn over the tiles: the list's last child.
  engine::Routine MoveOverTheList();

  engine::Ref<ui::TutorialTipAnimation> tipAnimation_;
  core::Subscriptions subs_;
};

}  // namespace items
