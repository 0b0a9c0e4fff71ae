#pragma once
#include <string_view>

#include "src/core/events/GlobalEvent.h"

namespace effects {

class Powerup;

// A power-up was taken by this client's hero: its effect's name and description terms, the
// power-up, and whether a panel should show it.
struct OnPowerupPickupEventArgs {
  std::string_view effectName;
  std::string_view effectDescription;
  Powerup* powerup = nullptr;
  bool showPanel = false;
};
struct OnPowerupPickupEvent final : core::GlobalEvent<OnPowerupPickupEventArgs*> {};

}  // namespace effects
