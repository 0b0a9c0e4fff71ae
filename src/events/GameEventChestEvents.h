#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/events/GameEventChestData.h"

namespace events {

// The chest event's step of the menu's entry sequence is over (no chest event, introduced
// already, or its intro closed); the pop-up offers queue up after it.
struct OnGameEventChestIntroFinishedEvent final : core::GlobalEvent<GameEventChestData> {};

}  // namespace events
