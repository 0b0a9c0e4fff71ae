/*
 * Feeds the text banner from perk events, showing it only when the perk is new, and hides it when
 * a door is entered.
 */
#include "src/perks/ApplyPerkPanel.h"

#include "src/dungeon/DoorEvents.h"
#include "src/perks/PerkApplyEvent.h"

namespace perks {

void ApplyPerkPanel::Awake() {
  TextBanner::Awake();
  subs_.Add<PerkApplyEvent>(this, &ApplyPerkPanel::OnPerkApply);
  subs_.Add<dungeon::OnDoorEnterEvent>(this, &ApplyPerkPanel::HideNow);
}

void ApplyPerkPanel::OnPerkApply(const PerkApplyEventArgs& args) {
  if (args.isNew) Show(args.effectName, args.effectDescription);
}

}  // namespace perks
