#pragma once
#include "src/core/events/GlobalEvent.h"

namespace hud {

// Seconds until the next wave, from a wave mode that has just finished one.
struct FinishWaveEvent final : core::GlobalEvent<float> {};
// Seconds until the next wave, for a player who enters a wave room late.
struct OnPlayerEnterRoom final : core::GlobalEvent<float> {};
// The countdown between waves ran out.
struct OnWaveTimerEnd final : core::GlobalEvent<> {};

}  // namespace hud
