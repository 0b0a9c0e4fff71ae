#pragma once
#include "src/core/events/GlobalEvent.h"

namespace progression {

// The battle pass season configuration is set.
struct OnBattlePassDataReadyEvent final : core::GlobalEvent<> {};

}  // namespace progression
