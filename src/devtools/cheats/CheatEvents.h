#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace devtools {

// The developer panel's bot commands.
struct OnCreateBotCheatEvent final : core::GlobalEvent<> {};
// A bot playing the named hero.
struct OnCreateHeroBotCheatEvent final : core::GlobalEvent<std::string> {};
// The run camera follows the next live bot.
struct OnLookAfterBotCheatEvent final : core::GlobalEvent<> {};
// The first bot loses its lives and dies.
struct OnBossdestroyCheatEvent final : core::GlobalEvent<> {};
// The whole user interface hides (true) or shows again (false).
struct OnHideCanvasesCheatEvent final : core::GlobalEvent<bool> {};
// The user interface lays itself out anew.
struct OnResetCanvasesEvent final : core::GlobalEvent<> {};
// The last stand's clock jumps to its last five seconds on every client.
struct CheatStopLastStandTimer final : core::GlobalEvent<> {};

}  // namespace devtools
