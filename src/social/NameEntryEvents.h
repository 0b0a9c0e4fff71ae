#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace social {

// The main-menu tutorial asks for a name: the name entry panel shows itself unless another screen is open.
struct OnMainMenuTutorialStartEvent final : core::GlobalEvent<> {};
// The name entry panel confirmed a non-empty name (the payload).
struct ConfirmNameEvent final : core::GlobalEvent<std::string> {};
// A change-name button asks for the rename panel; published only while the rename is unused.
struct OnClickChangePlayerName final : core::GlobalEvent<> {};

}  // namespace social

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
// Holders are made by the publisher for one publication; handlers read them during their call only.
struct LoginNameEnteredEvent final : GlobalEvent<> {};

struct NameEnterEventArgs {};
struct NameEnterEvent final : GlobalEvent<NameEnterEventArgs*> {};

}  // namespace core
