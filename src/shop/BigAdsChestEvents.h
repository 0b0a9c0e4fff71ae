#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

// The shop tile claimed the big ads chest.
struct OnBigAdsChestOpenEvent final : core::GlobalEvent<> {};
// The watched-advertisements count changed.
struct OnBigAdsChestUpdatedEvent final : core::GlobalEvent<> {};

}  // namespace shop
