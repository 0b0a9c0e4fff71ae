#pragma once
#include "src/core/events/GlobalEvent.h"

namespace hud {

// The continue-play panel's accept: resume the saved run.
struct OnRetryStartGameClickedEvent final : core::GlobalEvent<> {};
// The continue-play panel showed or hid.
struct OnContinuePlayPanelOpenEvent final : core::GlobalEvent<> {};
struct OnContinuePlayPanelCloseEvent final : core::GlobalEvent<> {};
// The menu's saved-run check is done (a saved run offered or none found).
struct OnContinuePlayPanelCheckedEvent final : core::GlobalEvent<> {};

}  // namespace hud
