#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

// A priced purchase completed and was granted.
struct OnInAppPurchaseSuccessEvent final : core::GlobalEvent<> {};
// A granted offer's presentation ended.
struct OnInAppPurchaseAnimationEndEvent final : core::GlobalEvent<> {};

}  // namespace shop
