#pragma once
#include <memory>

#include "src/core/events/GlobalEvent.h"
#include "src/events/GameEvent.h"

namespace modes {

// A wave's countdown ended: the 1-based number of the wave about to spawn.
struct SurvivalModeSpawnWaveEvent final : core::GlobalEvent<int> {};
// Whole seconds before the next wave; -1 once no wave follows.
struct SurvivalModeWaveTimerUpdateEvent final : core::GlobalEvent<int> {};
// The survival level is won.
struct SurvivalModeWinEvent final : core::GlobalEvent<> {};
// A mob got to the damage point: the level health it costs.
struct OnMobReachDamagePointInSurvivalMode final : core::GlobalEvent<int> {};
// The level health changed.
struct OnSurvivalModeLevelHealthChangeEvent final : core::GlobalEvent<> {};
// The level health ran out.
struct OnSurvivalModeLevelHealthOverEvent final : core::GlobalEvent<> {};
// An extra life was granted: the level health is set to the extra life's.
struct OnAddLifeOnSurvivalModeEvent final : core::GlobalEvent<> {};

// A survival button's info button: its event.
struct OnSurvivalModeInfoButtonClickEvent final : core::GlobalEvent<std::shared_ptr<events::SurvivalModeEventData>> {};

}  // namespace modes
