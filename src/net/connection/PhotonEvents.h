#pragma once
#include "realtime/RoomPlayer.h"
#include "src/core/events/GlobalEvent.h"

namespace net {

struct OnConnectedToPhoton final : core::GlobalEvent<> {};
struct OnDisconnectedFromPhoton final : core::GlobalEvent<> {};
// A connection attempt after the first failed, or a run room could not be created.
struct OnFailedConnectToPhoton final : core::GlobalEvent<> {};
struct ToggleFPSPingEvent final : core::GlobalEvent<> {};
// Published by MasterChanger on every master switch, with the new master.
struct MasterChangedEvent final : core::GlobalEvent<realtime::RoomPlayer> {};
// A realtime room player left: published by the connection manager of the menu scenes, and in
// runs and the hub, which have none, by the own hero.
struct PlayerDisconnectEvent final : core::GlobalEvent<const realtime::RoomPlayer*> {};

}  // namespace net
