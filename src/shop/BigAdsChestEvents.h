#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {
struct Chest;
}

namespace shop {

// The shop tile claimed the big ads chest.
struct OnBigAdsChestOpenEvent final : core::GlobalEvent<> {};
// The watched-advertisements count changed.
struct OnBigAdsChestUpdatedEvent final : core::GlobalEvent<> {};
// The big ads chest tile was pressed before enough advertisements: the chest shop panel shows its progress.
struct OnBigAdsChestClickEvent final : core::GlobalEvent<const core::Chest*> {};

}  // namespace shop
