#pragma once
#include "src/core/events/GlobalEvent.h"

namespace dungeon {

class Hostage;

// A hostage was freed; listeners react when it sits on their own object.
struct OnHostageReleaseEvent final : core::GlobalEvent<Hostage*> {};

}  // namespace dungeon

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
struct CutsceneEvent final : GlobalEvent<bool> {};

}  // namespace core
