#pragma once
#include "src/core/events/GlobalEvent.h"

namespace devtools {

// The developer panel's bot commands.
struct OnCreateBotCheatEvent final : core::GlobalEvent<> {};
// The run camera follows the next live bot.
struct OnLookAfterBotCheatEvent final : core::GlobalEvent<> {};
// The first bot loses its lives and dies.
struct OnBossdestroyCheatEvent final : core::GlobalEvent<> {};

}  // namespace devtools
