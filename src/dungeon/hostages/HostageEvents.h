#pragma once
#include "src/core/events/GlobalEvent.h"

namespace dungeon {

class Hostage;

// A hostage was freed; listeners react when it sits on their own object.
struct OnHostageReleaseEvent final : core::GlobalEvent<Hostage*> {};

}  // namespace dungeon
