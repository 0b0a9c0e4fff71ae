#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

// A priced purchase completed and was granted.
struct OnInAppPurchaseSuccessEvent final : core::GlobalEvent<> {};

}  // namespace shop
