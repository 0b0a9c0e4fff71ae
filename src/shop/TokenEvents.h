#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

// A hero of this client picked up simple or gold tokens in a run.
struct OnSimpleTokensGetEvent final : core::GlobalEvent<int> {};
struct OnGoldTokensGetEvent final : core::GlobalEvent<int> {};
// Developer tools: simple tokens beyond any cap.
struct OnCheatSimpleTokensGetEvent final : core::GlobalEvent<int> {};

}  // namespace shop
