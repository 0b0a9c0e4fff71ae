/*
 * Feeds the text banner from power-up pickups.
 */
#include "src/perks/ApplyPowerupPanel.h"

#include <string>

#include "src/effects/fx/OnPowerupPickupEvent.h"

namespace perks {

void ApplyPowerupPanel::Awake() {
  TextBanner::Awake();
  subs_.Add<effects::OnPowerupPickupEvent>(this, &ApplyPowerupPanel::OnPowerupPickup);
}

void ApplyPowerupPanel::OnPowerupPickup(effects::OnPowerupPickupEventArgs* const& args) {
  // Null arguments and pickups that do not ask for a panel are ignored; the texts are passed on as
  // newly built strings.
  if (args && args->showPanel) Show(std::string(args->effectName), std::string(args->effectDescription));
}

}  // namespace perks
