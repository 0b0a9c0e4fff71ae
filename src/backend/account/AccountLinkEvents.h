#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// The choose-account panel's relink ended; the payload says whether it succeeded.
struct OnAccountRelinkEvent final : core::GlobalEvent<bool> {};
// The choose-account panel was closed without a choice.
struct OnChooseAccountCloseClick final : core::GlobalEvent<> {};
// The settings window's delete button.
struct OnDeleteAccountButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace backend
