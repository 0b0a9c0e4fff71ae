#pragma once
#include "src/core/events/GlobalEvent.h"

namespace dungeon {

class Girl;

// Opens the girl's panel for this girl.
struct OnGirlInteractEvent final : core::GlobalEvent<Girl*> {};
// The girl's panel has closed.
struct OnGirlInteractFinishEvent final : core::GlobalEvent<> {};

}  // namespace dungeon
