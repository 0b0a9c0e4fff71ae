#pragma once
#include "src/core/events/GlobalEvent.h"

namespace eventmodes {

// Master: every player of the last-stand room has said they are ready; the waves may begin.
struct OnAllPlayersReadyEvent final : core::GlobalEvent<> {};
// A second after this client's time ran out the waves are over: the jinn comes.
struct OnLastStandMobsSpawnEndEvent final : core::GlobalEvent<> {};

}  // namespace eventmodes
