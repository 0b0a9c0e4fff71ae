#pragma once
#include "src/core/events/GlobalEvent.h"

namespace perks {

// After every normal level-up pick; the payload is whether the choice came from a real level-up.
struct OnLevelUpPerkSelectedEvent final : core::GlobalEvent<bool> {};
// The reroll advertisement ended, whatever its result.
struct OnRerollPerksEvent final : core::GlobalEvent<> {};
// The reroll advertisement starts.
struct OnRerollPerksClickEvent final : core::GlobalEvent<> {};
// The level-up window closed; the payload is whether its last choice came from a real level-up.
struct OnPerkPanelHide final : core::GlobalEvent<bool> {};
// An effect grants a bonus perk choice.
struct OnRandomPerksGenerateEffect final : core::GlobalEvent<> {};

}  // namespace perks
