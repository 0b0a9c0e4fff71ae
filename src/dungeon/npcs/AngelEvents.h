#pragma once
#include <cstdint>
#include <utility>

#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace dungeon {

class Angel;

// The local hero touched the jinn; the blessing panel takes it from here.
struct AngelInteractEvent final : core::GlobalEvent<Angel*> {};
// A jinn that is not spent came into the level, with its state; the map adds its icon.
struct AngelAppearEvent final : core::GlobalEvent<std::pair<engine::GameObject*, std::int32_t>> {};
// The jinn's sign turned green (1) or it left (3).
struct OnJinnStateUpdateEvent final : core::GlobalEvent<std::pair<engine::GameObject*, std::int32_t>> {};

}  // namespace dungeon
