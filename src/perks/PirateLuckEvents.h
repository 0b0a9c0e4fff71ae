#pragma once
#include "src/core/events/GlobalEvent.h"

namespace perks {

// The own Pirate's luck won one more perk choice.
struct OnPirateLuckApplyEvent final : core::GlobalEvent<> {};

}  // namespace perks
