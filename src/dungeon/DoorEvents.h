#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/dungeon/RoomDefinition.h"

namespace dungeon {

// The room behind a level door is open.
struct OpenDoorEvent final : core::GlobalEvent<RoomDefinition::RoomType> {};
// Every player's hero has passed the level door.
struct OnDoorEnterEvent final : core::GlobalEvent<> {};
// This client's hero stepped into the level door.
struct MyHeroEnterDoorEvent final : core::GlobalEvent<> {};

}  // namespace dungeon
