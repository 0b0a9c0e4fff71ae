#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// A boss room's boss died; the payload is the number of its boss spawner.
struct OnKillBossEvent final : core::GlobalEvent<int> {};
// The player used a boss summon trigger; the payload is the trigger's object (valid for the call).
struct OnSpawnBossClickEvent final : core::GlobalEvent<engine::GameObject*> {};

}  // namespace mobskills
