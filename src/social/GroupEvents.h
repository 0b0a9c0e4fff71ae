#pragma once
#include "src/core/events/GlobalEvent.h"

namespace social {

// A party member's device got the leader's "start" command, with world, mode and region set.
struct OnCommandStartGetEvent final : core::GlobalEvent<> {};

}  // namespace social
