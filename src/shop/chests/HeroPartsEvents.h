#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

// A hero-parts card outside the chest opening ended its animation.
struct OnHeroPartsRewardAnimationEnd final : core::GlobalEvent<> {};

}  // namespace shop
