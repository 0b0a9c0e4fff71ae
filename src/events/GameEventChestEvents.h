#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/events/GameEventChestData.h"

namespace events {

// The menu's earlier pop-ups are over: the finished events' results come next.
struct OnGameEventChestMainMenuReadyEvent final : core::GlobalEvent<> {};
// The finished events' results were dealt with (also when there were none).
struct OnGameEventFinishPanelCheckEvent final : core::GlobalEvent<> {};

// The chest event's step of the menu's entry sequence is over (no chest event, introduced
// already, or its intro closed); the pop-up offers queue up after it.
struct OnGameEventChestIntroFinishedEvent final : core::GlobalEvent<GameEventChestData> {};

}  // namespace events
