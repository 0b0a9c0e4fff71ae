#pragma once
#include "src/core/events/GlobalEvent.h"

namespace dungeon {

class Ifrit;

// An ifrit has just appeared: its offers panel opens by itself.
struct IfritAppearEvent final : core::GlobalEvent<Ifrit*> {};
// The local hero touched an ifrit: its offers panel opens again.
struct IfritInteractEvent final : core::GlobalEvent<Ifrit*> {};

}  // namespace dungeon
