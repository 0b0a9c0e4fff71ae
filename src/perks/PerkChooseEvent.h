#pragma once
#include "src/core/events/GlobalEvent.h"

namespace perks {

// The player picked a level-up perk; the payload is isBlessing (a blessing choice).
struct PerkChooseEvent final : core::GlobalEvent<bool> {};

}  // namespace perks
