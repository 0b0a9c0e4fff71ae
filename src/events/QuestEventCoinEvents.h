#pragma once
#include "src/core/events/GlobalEvent.h"

namespace events {

// A quests-event coin landed with this value.
struct OnQuestEventCoin2DFlyEndEvent final : core::GlobalEvent<float> {};
// The last quests-event coin in flight landed.
struct OnLastQuestEventCoin2DAnimationEndEvent final : core::GlobalEvent<> {};

}  // namespace events
