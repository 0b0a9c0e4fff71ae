#pragma once
#include "src/core/events/GlobalEvent.h"

namespace items {

// An owned item was upgraded.
struct OnItemUpgradeEvent final : core::GlobalEvent<> {};
// A fed-item tile was selected (+ its experience) or deselected (− it).
struct OnItemBreakdownSlotClick final : core::GlobalEvent<int> {};
// The item-resource points selected after a plus or a minus step.
struct OnAddItemResourceSlotCickEvent final : core::GlobalEvent<int> {};
struct OnReduceItemResourceSlotCickEvent final : core::GlobalEvent<int> {};

}  // namespace items
