#pragma once
#include "src/core/events/GlobalEvent.h"

namespace realtime {
struct RoomPlayer;
}

namespace hud {

struct OnPausePanelShowEvent final : core::GlobalEvent<> {};
struct OnPausePanelHideEvent final : core::GlobalEvent<> {};
// The local player left the run from the pause window.
struct OnLeaveGameEvent final : core::GlobalEvent<const realtime::RoomPlayer*> {};

}  // namespace hud
