#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace offers {

// The day's special offers were chosen or loaded: the shop builds their slots.
struct OnSpecialOffersReadyEvent final : core::GlobalEvent<> {};
// A special offer was bought (its name): it is no longer offered until the next choice.
struct OnSpecialOfferTransactionSuccessEvent final : core::GlobalEvent<std::string> {};

}  // namespace offers
