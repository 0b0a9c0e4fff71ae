#pragma once
#include "src/core/events/GlobalEvent.h"

namespace player {
class MobHealth;
}

namespace mobs {

// A mob entered the scene's registry.
struct NewMobAddedEvent final : core::GlobalEvent<player::MobHealth*> {};
// A mob left it.
struct MobRemovedEvent final : core::GlobalEvent<player::MobHealth*> {};

}  // namespace mobs
