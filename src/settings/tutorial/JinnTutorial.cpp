/*
 * Disables the angel at the start and enables it again when a perk choice arrives that is not a
 * blessing; the angel must be set before Start, or nothing is disabled.
 */
#include "src/settings/tutorial/JinnTutorial.h"

#include "src/dungeon/npcs/Angel.h"
#include "src/perks/PerkChooseEvent.h"

namespace settings {

void JinnTutorial::set_angel(dungeon::Angel* angel) { angel_ = angel; }

void JinnTutorial::Awake() { subs_.Add<perks::PerkChooseEvent>(this, &JinnTutorial::OnPerkChoose); }

void JinnTutorial::Start() {
  if (dungeon::Angel* angel = angel_.get()) angel->DisableAngel();
}

void JinnTutorial::OnDestroy() { subs_.Clear(); }

void JinnTutorial::OnPerkChoose(const bool& isBlessing) {
  if (isBlessing) return;
  if (dungeon::Angel* angel = angel_.get()) angel->EnableAngel();
}

}  // namespace settings
