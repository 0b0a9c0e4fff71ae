#pragma once
#include "src/core/events/GlobalEvent.h"

namespace offers {

// The pop-up offers' queue holds nothing more to show.
struct OnPopUpOffersCheckEvent final : core::GlobalEvent<> {};

}  // namespace offers
