#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// The modes bar's button asks for the game-mode panel.
struct OnGameModeButtonClickEvent final : core::GlobalEvent<> {};
// Adventure mode chosen (also by the party's mode messages and the modes that end).
struct OnAdventureButtonClickEvent final : core::GlobalEvent<> {};
// Hard mode chosen (also by the party's mode messages).
struct OnHardModeButtonClickEvent final : core::GlobalEvent<> {};
// The expedition mode chosen, for the expedition panel to take over.
struct OnExpeditionButtonClickEvent final : core::GlobalEvent<> {};
// The tournament entry: the wave tournament starts at once, in its own room.
struct OnTournamentButtonClickEvent final : core::GlobalEvent<> {};
// The time mode chosen: the older events' time event (a GameEvent) or, on a reload, none.
struct OnTimeModeButtonClickEvent final : core::GlobalEvent<> {};
// The survival entry (nothing publishes it while the survival mode of its own stays locked).
struct OnSurvivalModeButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace ui
