/*
 * Carries the guild panel's wanted state over the event bus: true opens it, false closes it.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct GuildMasterUIEvent final : GlobalEvent<bool> {};

}  // namespace core
